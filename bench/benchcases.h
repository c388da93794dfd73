// The benchmark cases on the 4000-cell beach of 50 m with a year of hourly waves, written into a
// folder: the plain beach and the structure case (each for the year and for one day), and beaches
// with many structures of one kind for a month.
#pragma once
#include <string>

namespace tvbench {

// bench.tor, startup.tor (the plain beach for the year and for one day), struct.tor,
// struct-startup.tor (the same with two diffracting groins, two plain groins, a detached
// breakwater with computed transmission and an inlet), shoreline.dat, waves.dat, levels.dat.
void writeBenchCases(const std::string& dir);

// The beach of writeBenchCases (written too) until endDate (January by default) with `count`
// structures of one kind spread evenly along it: "groins" (diffracting groins reaching 400 m from
// the baseline at 3 m depth, impermeable) or "breakwaters" (10 walls long, 330 m from the
// baseline at 3 m depth, a fixed transmission coefficient of 0.3). Writes <kind>-<count>.tor and
// returns its name, or "" for an unknown kind or more than the program takes (250, 125).
std::string writeManyCase(const std::string& dir, const std::string& kind, int count,
                          const std::string& endDate = "20010201");

}  // namespace tvbench
