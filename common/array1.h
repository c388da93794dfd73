// One-based arrays, so that index expressions read as the model's formulas do:
// cells 1..N, walls 1..N+1. Sized once at start-up; bounds-checked in checked builds.
#pragma once
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace tv {

template <class T>
class Arr {
 public:
  Arr() = default;
  explicit Arr(int n, T init = T{}) { resize(n, init); }
  // Entries 1..n, all set to init.
  void resize(int n, T init = T{}) { v_.assign(n > 0 ? static_cast<std::size_t>(n) : 0, init); }
  // Entries 1..n, keeping those that were there (series sized from the records read).
  void grow(int n, T init = T{}) { v_.resize(n > 0 ? static_cast<std::size_t>(n) : 0, init); }
  void fill(T x) { std::fill(v_.begin(), v_.end(), x); }
  int size() const { return static_cast<int>(v_.size()); }
  T& operator()(int i) { return v_[idx(i)]; }
  const T& operator()(int i) const { return v_[idx(i)]; }
  T& operator[](int i) { return v_[idx(i)]; }
  const T& operator[](int i) const { return v_[idx(i)]; }
  // Entries lo..hi as a span (empty when hi < lo).
  std::span<const T> span(int lo, int hi) const {
    if (hi < lo) return {};
    idx(lo);
    idx(hi);
    return std::span<const T>(v_.data() + (lo - 1), static_cast<std::size_t>(hi - lo + 1));
  }
  T* data() { return v_.data(); }  // entry 1
  const T* data() const { return v_.data(); }
  bool operator==(const Arr&) const = default;

 private:
  std::size_t idx(int i) const {
#ifdef TORVALE_CHECKED
    if (i < 1 || i > static_cast<int>(v_.size()))
      throw std::out_of_range("index " + std::to_string(i) + " outside 1.." + std::to_string(v_.size()));
#endif
    return static_cast<std::size_t>(i - 1);
  }
  std::vector<T> v_;
};

// Two-dimensional array with its own lower bounds, column-major like the model's tables:
// element (i, j) with i in ilo..ihi, j in jlo..jhi.
template <class T>
class Arr2 {
 public:
  Arr2() = default;
  void resize(int ilo, int ihi, int jlo, int jhi, T init = T{}) {
    ilo_ = ilo; ni_ = ihi >= ilo ? ihi - ilo + 1 : 0;
    jlo_ = jlo; nj_ = jhi >= jlo ? jhi - jlo + 1 : 0;
    v_.assign(static_cast<std::size_t>(ni_) * static_cast<std::size_t>(nj_), init);
  }
  // Columns jlo..jhi, keeping the columns that were there.
  void growCols(int jhi, T init = T{}) {
    nj_ = jhi >= jlo_ ? jhi - jlo_ + 1 : 0;
    v_.resize(static_cast<std::size_t>(ni_) * static_cast<std::size_t>(nj_), init);
  }
  T& operator()(int i, int j) { return v_[idx(i, j)]; }
  const T& operator()(int i, int j) const { return v_[idx(i, j)]; }
  int ilo() const { return ilo_; }
  int ihi() const { return ilo_ + ni_ - 1; }
  int jlo() const { return jlo_; }
  int jhi() const { return jlo_ + nj_ - 1; }
  bool operator==(const Arr2&) const = default;

 private:
  std::size_t idx(int i, int j) const {
#ifdef TORVALE_CHECKED
    if (i < ilo_ || i >= ilo_ + ni_ || j < jlo_ || j >= jlo_ + nj_)
      throw std::out_of_range("index (" + std::to_string(i) + "," + std::to_string(j) + ") out of range");
#endif
    return static_cast<std::size_t>(j - jlo_) * static_cast<std::size_t>(ni_) + static_cast<std::size_t>(i - ilo_);
  }
  int ilo_ = 1, ni_ = 0, jlo_ = 1, nj_ = 0;
  std::vector<T> v_;
};

}  // namespace tv
