#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

// The zone offsets CTime::FromLocal looked up, remembered while one of these
// lives on the thread. A folder scan makes a time for every day, and the day
// four days on asks for the very offset this one did. Only for a run of calls
// in which the time zone cannot change.
class ZoneOffsetMemo {
 public:
  ZoneOffsetMemo();
  ~ZoneOffsetMemo();
  ZoneOffsetMemo(const ZoneOffsetMemo&) = delete;
  ZoneOffsetMemo& operator=(const ZoneOffsetMemo&) = delete;

  // The memo in force on this thread, or null.
  static ZoneOffsetMemo* Current();

  bool Find(int64_t seconds, int64_t& offset) const;
  void Remember(int64_t seconds, int64_t offset);

 private:
  struct Lookup {
    int64_t seconds;
    int64_t offset;
  };

  std::array<Lookup, 8> m_lookups{};  // the latest, oldest overwritten first
  size_t m_count = 0;
  size_t m_next = 0;
  ZoneOffsetMemo* m_outer;
};
