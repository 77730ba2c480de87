#pragma once

// The counted instance behind an acquire/release pair: an acquire adds one
// (creating the instance on the first), the release that brings the count to
// exactly 0 deletes it, so a later acquire builds a fresh one.
template <class T>
class SharedInstance {
 public:
  static T* Acquire() {
    ++s_nRefs;
    if (s_pInstance == nullptr) s_pInstance = new T;
    return s_pInstance;
  }

  static void Release() {
    if (--s_nRefs != 0) return;
    delete s_pInstance;
    s_pInstance = nullptr;
  }

 private:
  // Owned by the count, not by a static object, so that a holder released
  // late at exit never meets a destroyed instance.
  static inline T* s_pInstance = nullptr;
  static inline int s_nRefs = 0;
};
