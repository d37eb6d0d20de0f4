// The flood fill beside OpenCV's floodFill on the same five planes: one ring strip of
// the standard resistor, one NTC band, the empty plane, 30 % random border pixels and
// one-pixel corridors. OpenCV runs twice: with a border mask (the same rule as ours,
// "anything but the border"; the mask must be restored before every fill, timed
// alone as mask_reset) and as a plain same-value fill, which on these two-colour
// planes covers the same region.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <opencv2/imgproc.hpp>

#include "display/fill.h"
#include "scenes.h"

namespace {

using bench::FillScene;

display::PlaneView viewOf(std::vector<std::uint8_t>& pixels) {
  return {
      pixels.data(), bench::kWidth, bench::kHeight, {0, 0, bench::kWidth - 1, bench::kHeight - 1}};
}

// OpenCV's mask is one pixel larger on every side; non-zero entries stop the fill.
std::vector<std::uint8_t> borderMask(const FillScene& scene) {
  const int w = bench::kWidth + 2, h = bench::kHeight + 2;
  std::vector<std::uint8_t> mask(static_cast<std::size_t>(w * h), 1);
  for (int y = 0; y < bench::kHeight; ++y) {
    for (int x = 0; x < bench::kWidth; ++x) {
      mask[static_cast<std::size_t>((y + 1) * w + x + 1)] =
          scene.pixels[static_cast<std::size_t>(y * bench::kWidth + x)] == bench::kBorder ? 1 : 0;
    }
  }
  return mask;
}

cv::Mat matOf(std::vector<std::uint8_t>& pixels, int width, int height) {
  return cv::Mat(height, width, CV_8UC1, pixels.data());
}

int openCvMaskFill(std::vector<std::uint8_t>& pixels, std::vector<std::uint8_t>& mask,
                   const FillScene& scene, int colour) {
  cv::Mat image = matOf(pixels, bench::kWidth, bench::kHeight);
  cv::Mat maskMat = matOf(mask, bench::kWidth + 2, bench::kHeight + 2);
  return cv::floodFill(image, maskMat, cv::Point(scene.x, scene.y), cv::Scalar(colour), nullptr,
                       cv::Scalar(255), cv::Scalar(255), 4 | cv::FLOODFILL_FIXED_RANGE);
}

int openCvValueFill(std::vector<std::uint8_t>& pixels, const FillScene& scene, int colour) {
  cv::Mat image = matOf(pixels, bench::kWidth, bench::kHeight);
  return cv::floodFill(image, cv::Point(scene.x, scene.y), cv::Scalar(colour));
}

// All three fills colour the same pixels of a fresh copy of the scene.
std::size_t checkedRegionSize(const FillScene& scene) {
  auto ours = scene.pixels, masked = scene.pixels, valued = scene.pixels;
  auto mask = borderMask(scene);
  const std::size_t count = display::fillRegion(viewOf(ours), scene.x, scene.y, 1, bench::kBorder);
  const int maskedCount = openCvMaskFill(masked, mask, scene, 1);
  const int valuedCount = openCvValueFill(valued, scene, 1);
  if (static_cast<int>(count) != maskedCount || maskedCount != valuedCount || ours != masked ||
      ours != valued) {
    std::fprintf(stderr, "%s: fills differ (ours %zu, OpenCV mask %d, OpenCV value %d)\n",
                 scene.name.c_str(), count, maskedCount, valuedCount);
    std::exit(1);
  }
  return count;
}

void report(benchmark::State& state, std::size_t pixels) {
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * pixels));
  state.counters["pixels"] = static_cast<double>(pixels);
}

void ours(benchmark::State& state, const FillScene& scene, std::size_t pixels) {
  auto plane = scene.pixels;
  const display::PlaneView view = viewOf(plane);
  std::uint8_t colour = 1;
  for (auto _ : state) {
    colour = colour == 1 ? 2 : 1;
    benchmark::DoNotOptimize(display::fillRegion(view, scene.x, scene.y, colour, bench::kBorder));
    benchmark::ClobberMemory();
  }
  report(state, pixels);
}

void openCvMasked(benchmark::State& state, const FillScene& scene, std::size_t pixels) {
  auto plane = scene.pixels;
  const auto pristine = borderMask(scene);
  auto mask = pristine;
  int colour = 1;
  for (auto _ : state) {
    colour = colour == 1 ? 2 : 1;
    std::memcpy(mask.data(), pristine.data(), mask.size());
    benchmark::DoNotOptimize(openCvMaskFill(plane, mask, scene, colour));
    benchmark::ClobberMemory();
  }
  report(state, pixels);
}

void maskReset(benchmark::State& state, const FillScene& scene, std::size_t pixels) {
  const auto pristine = borderMask(scene);
  auto mask = pristine;
  for (auto _ : state) {
    std::memcpy(mask.data(), pristine.data(), mask.size());
    benchmark::ClobberMemory();
  }
  report(state, pixels);
}

void openCvValue(benchmark::State& state, const FillScene& scene, std::size_t pixels) {
  auto plane = scene.pixels;
  int colour = 1;
  for (auto _ : state) {
    colour = colour == 1 ? 2 : 1;
    benchmark::DoNotOptimize(openCvValueFill(plane, scene, colour));
    benchmark::ClobberMemory();
  }
  report(state, pixels);
}

}  // namespace

int main(int argc, char** argv) {
  cv::setNumThreads(1);
  static const std::vector<FillScene> scenes = bench::allFillScenes();
  for (const FillScene& scene : scenes) {
    const std::size_t pixels = checkedRegionSize(scene);
    benchmark::RegisterBenchmark(("fill/ours/" + scene.name).c_str(), ours, scene, pixels);
    benchmark::RegisterBenchmark(("fill/opencv_value/" + scene.name).c_str(), openCvValue, scene,
                                 pixels);
    benchmark::RegisterBenchmark(("fill/opencv_mask/" + scene.name).c_str(), openCvMasked, scene,
                                 pixels);
    benchmark::RegisterBenchmark(("fill/opencv_mask_reset/" + scene.name).c_str(), maskReset, scene,
                                 pixels);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
