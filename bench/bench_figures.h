// Figures the side-by-side benchmarks report: times in milliseconds and the
// median of each side's times.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace vq::bench {

inline double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace vq::bench
