# The end of a check of installed files: the scratch folder removed, then every
# problem found (the caller's list "problems") named at once.
function(report_problems work subject)
  file(REMOVE_RECURSE ${work})
  if(problems)
    list(JOIN problems "\n  " shown)
    message(FATAL_ERROR "${subject} is not whole:\n  ${shown}")
  endif()
endfunction()
