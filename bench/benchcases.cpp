// The benchmark cases: the 4000-cell beach of 50 m, its year of hourly dated wave records and
// the water levels, the plain and the structure case, and the many-structure beaches.
#include "benchcases.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace tvbench {

namespace {

constexpr int kCells = 4000;
constexpr double kPi = 3.14159265358979323846;

const char* const kStructures =
    // Diffracting groins: wall, tip position, tip depth, permeability.
    "IXDG: 1000\nYDG: 400.0\nDDG: 4.0\nPDG: 0.0\n"
    "IXDG: 1400\nYDG: 360.0\nDDG: 3.0\nPDG: 0.1\n"
    // Plain groins.
    "IXNDG: 1800\nYNDG: 300.0\nPNDG: 0.2\n"
    "IXNDG: 2200\nYNDG: 320.0\nPNDG: 0.0\n"
    // Detached breakwater from wall 2600 to wall 2640, transmission from the wave and the level.
    "DBI1: 2600\nDBY1: 330.0\nDBDEP1: 3.0\nDBI2: 2640\nDBY2: 330.0\nDBDEP2: 3.0\n"
    "KTMETDB: 2\nHDB: 2.5\nBDB: 5.0\nSSDB: 0.5\nSHSDB: 0.5\n"
    "WLFILE: 4 levels.dat\n"
    // Inlet on cells 3300..3304 with bypass bars on either side.
    "IINLS: 3300\nIINLE: 3304\n"
    "IBYPL1: 3290\nIBYPL2: 3297\nIBYPR1: 3307\nIBYPR2: 3314\n"
    "VVSE: 20000.0\nVVSEQ: 50000.0\nVVSF: 10000.0\nVVSFQ: 30000.0\n"
    "VVSBL: 1000.0\nVVSBQL: 10000.0\nVVSBR: 1000.0\nVVSBQR: 10000.0\n"
    "VVSAL: 1000.0\nVVSAQL: 5000.0\nVVSAR: 1000.0\nVVSAQR: 5000.0\n";

void writeConfig(const std::string& path, const std::string& title, const char* prfile, const char* endDate,
                 const std::string& structures) {
  std::ofstream f(path);
  f << "TORVALE:\n"
       "TITLE: " << title << "\n"
       "TORUNITS: (m)\nWAVUNITS: (m)\nPRFILE: " << prfile << "\nINIFILE: shoreline.dat\n"
       "SIMDATS: 20010101\nSIMDATE: " << endDate << "\n"
       "DT: 1.0\nDTSAVE: 720.0\nNX: 4000\nDX: 50.0\nX0: 0.0\nAZIMUTH: 0.0\nISMOOTH: 11\n"
       "D50: 0.3\nK1: 0.5\nK2: 0.25\nBERMHT: 1.5\nDCLOS: 8.0\nNUMWAVES: 1\n"
       "WAVEID: 1 10.0 8761 waves.dat\n";
  f << structures;
}

// `count` structures of one kind, the k-th centred on wall (k - 1/2) 4000 / count.
std::string manyStructures(const std::string& kind, int count) {
  std::string s;
  char buf[256];
  for (int k = 1; k <= count; ++k) {
    const int centre = static_cast<int>((k - 0.5) * kCells / count) + 1;
    if (kind == "groins") {
      std::snprintf(buf, sizeof buf, "IXDG: %d\nYDG: 400.0\nDDG: 3.0\nPDG: 0.0\n", centre);
    } else {
      std::snprintf(buf, sizeof buf,
                    "DBI1: %d\nDBY1: 330.0\nDBDEP1: 3.0\nDBI2: %d\nDBY2: 330.0\nDBDEP2: 3.0\nTRANDB: 0.3\n",
                    centre - 5, centre + 5);
    }
    s += buf;
  }
  return s;
}

}  // namespace

void writeBenchCases(const std::string& dir) {
  std::filesystem::create_directories(dir);
  const char* plain = "Benchmark: plain beach of 4000 cells, a year of hourly waves";
  const char* built = "Benchmark: 4000 cells with groins, a detached breakwater and an inlet";
  writeConfig(dir + "/bench.tor", plain, "bench.out", "20020101", "");
  writeConfig(dir + "/startup.tor", plain, "bench.out", "20010102", "");
  writeConfig(dir + "/struct.tor", built, "struct.out", "20020101", kStructures);
  writeConfig(dir + "/struct-startup.tor", built, "struct.out", "20010102", kStructures);

  std::ofstream s(dir + "/shoreline.dat");
  s << "Benchmark beach\nshoreline position (m)\n4000 cells\n\n";
  char buf[32];
  for (int i = 1; i <= kCells; ++i) {
    double y = 200.0 + 20.0 * std::sin(2.0 * kPi * i / 500.0) + 5.0 * std::sin(2.0 * kPi * i / 37.0);
    std::snprintf(buf, sizeof buf, "%9.2f", y);
    s << buf << (i % 10 == 0 ? "\n" : " ");
  }

  // Hourly records for 2001 and the first hour of 2002: date, time hhmm, height, period, direction.
  static const int mdays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  std::ofstream w(dir + "/waves.dat");
  int hour = 0;
  for (int mo = 1; mo <= 12; ++mo)
    for (int d = 1; d <= mdays[mo - 1]; ++d)
      for (int h = 0; h < 24; ++h, ++hour) {
        double hs = 1.0 + 0.5 * std::sin(2.0 * kPi * hour / 168.0);
        double tp = 7.0 + 2.0 * std::sin(2.0 * kPi * hour / 400.0);
        double dir = 20.0 * std::sin(2.0 * kPi * hour / 720.0);
        std::snprintf(buf, sizeof buf, "%d", 20010000 + mo * 100 + d);
        w << buf;
        std::snprintf(buf, sizeof buf, " %04d %.3f %.2f %.2f\n", h * 100, hs, tp, dir);
        w << buf;
      }
  w << "20020101 0000 1.000 7.00 0.00\n";

  // Six-hourly water levels of one day, repeated through the run: 0, 0.5, 0, -0.5 m.
  std::ofstream l(dir + "/levels.dat");
  l << "20010101 0000 0.0\n20010101 0600 0.5\n20010101 1200 0.0\n20010101 1800 -0.5\n";
}

std::string writeManyCase(const std::string& dir, const std::string& kind, int count, const std::string& endDate) {
  // As many as the program takes (250 diffracting groins, 125 breakwaters).
  const int most = kind == "groins" ? 250 : kind == "breakwaters" ? 125 : 0;
  if (count < 1 || count > most) return "";
  writeBenchCases(dir);
  const std::string name = kind + "-" + std::to_string(count) + ".tor";
  const std::string title = "Benchmark: 4000 cells until " + endDate + ", " + std::to_string(count) + " " +
                            (kind == "groins" ? "diffracting groins" : "detached breakwaters");
  writeConfig(dir + "/" + name, title, (kind + "-" + std::to_string(count) + ".out").c_str(), endDate.c_str(),
              manyStructures(kind, count));
  return name;
}

}  // namespace tvbench
