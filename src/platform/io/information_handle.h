#pragma once

#include <QtGlobal>

#ifdef Q_OS_WIN

#include "platform/text/cstring.h"

namespace platform {

// A handle to a file or folder opened only to ask about it: no access rights
// and shared every way, so that no other program's write, rename or removal
// is held up (a folder opens only with backup semantics). Closed with the object.
class InformationHandle {
 public:
  explicit InformationHandle(const CString& path);
  ~InformationHandle();
  InformationHandle(const InformationHandle&) = delete;
  InformationHandle& operator=(const InformationHandle&) = delete;

  // Null when the name could not be opened.
  void* Get() const { return m_handle; }

 private:
  void* m_handle;
};

}  // namespace platform

#endif
