#pragma once

// One reference to a shared store: acquired when the handle is built, released
// when it is destroyed, so that every acquire has exactly one release.
template <class T, T* (*Acquire)(), void (*Release)()>
class SharedHandle {
 public:
  SharedHandle() : m_p(Acquire()) {}
  ~SharedHandle() { Release(); }
  SharedHandle(const SharedHandle&) = delete;
  SharedHandle& operator=(const SharedHandle&) = delete;

  T* get() const { return m_p; }
  T* operator->() const { return m_p; }
  T& operator*() const { return *m_p; }

 private:
  T* m_p;
};
