// Random mixed layouts and their mirror images, for bench/layouts.
//   torvale_genlayout write SEED DIR [WITHOUT]
//                                      writes the layout of SEED into DIR/a and its mirror image
//                                      into DIR/b (configuration run.tor and its input files);
//                                      WITHOUT, kinds separated by commas, leaves those kinds of
//                                      content out (torvale_genlayout kinds lists them)
//   torvale_genlayout check SEED DIR   compares the runs left in DIR/a and DIR/b (each with its
//                                      console in console.txt) and prints one line: the seed, the
//                                      mirror (values compared, differing, beyond one unit of the
//                                      last digit, largest difference over the response) and the
//                                      budget (imbalance over the gross transport, run and
//                                      mirror); the details follow on lines starting with "  ".
//                                      Exit status 0 when the mirror matches to the printed digit
//                                      and both budgets balance within 1e-5, 1 otherwise.
//   torvale_genlayout describe SEED    prints what the layout of SEED holds
//   torvale_genlayout kinds            prints the kinds that WITHOUT can name
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench/layout_check.h"
#include "bench/layout_gen.h"

namespace {

void writeRun(const layouts::RunFiles& files, const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  for (const auto& f : files.files) std::ofstream(dir / f.first, std::ios::binary) << f.second;
}

int usage() {
  std::fprintf(stderr, "usage: torvale_genlayout write SEED DIR [WITHOUT] | check SEED DIR | describe SEED | kinds\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string(argv[1]) == "kinds") {
    for (const char* k : layouts::kKinds) std::printf("%s\n", k);
    return 0;
  }
  if (argc < 3) return usage();
  const std::string what = argv[1];
  const unsigned long long seed = std::strtoull(argv[2], nullptr, 10);
  const layouts::LayoutCase c = layouts::generate(seed, what == "write" && argc == 5 ? argv[4] : "");
  if (what == "describe") {
    std::printf("seed %llu: %s\n", seed, c.summary.c_str());
    return 0;
  }
  if (argc != 4 && !(what == "write" && argc == 5)) return usage();
  const std::filesystem::path dir = argv[3];
  if (what == "write") {
    writeRun(c.run, dir / "a");
    writeRun(c.mirror, dir / "b");
    return 0;
  }
  if (what != "check") return usage();
  const layouts::CheckResult r = layouts::check((dir / "a").string(), (dir / "b").string(), c.nx, c.days);
  const bool budgetOk = r.ok && r.imbalance[0] <= 1e-5 && r.imbalance[1] <= 1e-5;
  const bool mirrorOk = r.ok && r.beyondUnit == 0;
  std::string status = "ok";
  if (!r.ok) status = "NOT RUN";
  else if (!mirrorOk || !budgetOk) status = std::string("FAIL") + (mirrorOk ? "" : " mirror") + (budgetOk ? "" : " budget");
  else if (r.differing) status = "ok, last digit";
  std::printf("seed %6llu  mirror %6d values %5d differ %5d beyond a digit, worst %.3g of the response  "
              "budget %.2e %.2e  %s\n",
              seed, r.values, r.differing, r.beyondUnit, r.worstRelative, r.imbalance[0], r.imbalance[1], status.c_str());
  std::string details = r.where + r.budgetWhere;
  std::size_t p = 0;
  while (p < details.size()) {
    const std::size_t e = details.find('\n', p);
    std::printf("  %s\n", details.substr(p, e - p).c_str());
    p = e == std::string::npos ? details.size() : e + 1;
  }
  return mirrorOk && budgetOk ? 0 : 1;
}
