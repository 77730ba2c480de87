/*
 * Keeps a ring of recent offset lookups per thread. Constructing an object makes it current and
 * destroying it restores the one before, so nested objects must end in reverse order on their own
 * thread.
 */
#include "platform/text/zone_offset_memo.h"

#include <algorithm>

namespace {

thread_local ZoneOffsetMemo* t_current = nullptr;

}  // namespace

ZoneOffsetMemo::ZoneOffsetMemo() : m_outer(t_current) { t_current = this; }

ZoneOffsetMemo::~ZoneOffsetMemo() { t_current = m_outer; }

ZoneOffsetMemo* ZoneOffsetMemo::Current() { return t_current; }

// Searches just the filled slots; a zeroed slot would otherwise answer for second 0.
bool ZoneOffsetMemo::Find(int64_t seconds, int64_t& offset) const {
  const auto end = m_lookups.begin() + static_cast<std::ptrdiff_t>(m_count);
  const auto found = std::find_if(m_lookups.begin(), end, [seconds](const Lookup& lookup) { return lookup.seconds == seconds; });
  if (found == end) return false;
  offset = found->offset;
  return true;
}

void ZoneOffsetMemo::Remember(int64_t seconds, int64_t offset) {
  m_lookups[m_next] = {seconds, offset};
  m_next = (m_next + 1) % m_lookups.size();
  m_count = std::min(m_count + 1, m_lookups.size());
}
