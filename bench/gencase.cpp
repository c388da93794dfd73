// Generates the benchmark case: a plain beach of 4000 cells of 50 m with a year of hourly dated
// wave records, in the folder named on the command line. A second configuration, "startup.tor",
// runs the same case for one day, so that the start-up time can be shown apart.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr int kCells = 4000;
constexpr double kPi = 3.14159265358979323846;

void writeConfig(const std::string& path, const char* endDate) {
  std::ofstream f(path);
  f << "TORVALE:\n"
       "TITLE: Benchmark: plain beach of 4000 cells, a year of hourly waves\n"
       "TORUNITS: (m)\nWAVUNITS: (m)\nPRFILE: bench.out\nINIFILE: shoreline.dat\n"
       "SIMDATS: 20010101\nSIMDATE: " << endDate << "\n"
       "DT: 1.0\nDTSAVE: 720.0\nNX: 4000\nDX: 50.0\nX0: 0.0\nAZIMUTH: 0.0\nISMOOTH: 11\n"
       "D50: 0.3\nK1: 0.5\nK2: 0.25\nBERMHT: 1.5\nDCLOS: 8.0\nNUMWAVES: 1\n"
       "WAVEID: 1 10.0 8761 waves.dat\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: torvale_gencase <folder>\n");
    return 1;
  }
  const std::string dir = argv[1];
  std::filesystem::create_directories(dir);
  writeConfig(dir + "/bench.tor", "20020101");
  writeConfig(dir + "/startup.tor", "20010102");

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
  return 0;
}
