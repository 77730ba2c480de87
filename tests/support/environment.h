#pragma once

// The process environment and the time zone, set the same way on Linux and
// Windows. No Qt: the tests that need none build with this alone.
namespace testsupport {

void SetEnvironment(const char* name, const char* value);
void UnsetEnvironment(const char* name);

// Takes a POSIX zone string ("UTC0", "JST-9", "EST5EDT,M4.1.0,M10.5.0"), never
// an IANA name, which the Windows runtime reads as UTC. Windows reads only the
// names and the offset: any zone with a daylight name changes by the United
// States rules of the year there, so "EST5EDT,M4.1.0,M10.5.0" (the rules of
// 2002) is the one daylight zone that means the same on both for 2002.
void SetTimeZone(const char* zone);

}  // namespace testsupport
