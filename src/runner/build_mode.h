#pragma once

// What a build asks of the generator: the words behind the script path.
enum BuildMode {
  BuildNormal = 0,  // the configuration path: the latest pages
  BuildMonth = 1,   // the configuration path and a month ("%Y%m")
  BuildAll = 2,     // the configuration path and "all"
  BuildCustom = 3,  // the caller's words instead of the configuration path
};
