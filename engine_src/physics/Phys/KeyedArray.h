#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Phys {

// Values under 64-bit keys, stored contiguously so walks go through an array;
// lookups go through an open-addressed index. Erasing moves the last value into
// the gap, so positions and pointers change on Insert and Erase.
template <class T>
class KeyedArray {
 public:
  KeyedArray() { Rehash(8); }

  T* Find(std::uint64_t key) {
    const int s = SlotOf(key);
    return s < 0 ? nullptr : &values[index[s]];
  }
  T& Insert(std::uint64_t key, const T& v) {
    if ((values.size() + 1) * 2 > index.size()) Rehash(index.size() * 2);
    std::size_t s = HashKey(key) & mask;
    while (index[s] >= 0) s = (s + 1) & mask;
    index[s] = int(values.size());
    values.push_back(v);
    keys.push_back(key);
    return values.back();
  }
  void Erase(std::uint64_t key) {
    const int s = SlotOf(key);
    if (s >= 0) EraseAt(index[s]);
  }
  void EraseAt(int i) {
    // Remove the bucket of i with backward shifting, so probes stay unbroken.
    std::size_t s = std::size_t(SlotOf(keys[i]));
    index[s] = -1;
    for (std::size_t j = (s + 1) & mask; index[j] >= 0; j = (j + 1) & mask) {
      const std::size_t home = HashKey(keys[index[j]]) & mask;
      // Move j back into the hole when its home is not in the cyclic range (s, j].
      const bool inRange = s <= j ? (home > s && home <= j) : (home > s || home <= j);
      if (!inRange) {
        index[s] = index[j];
        index[j] = -1;
        s = j;
      }
    }
    const int last = int(values.size()) - 1;
    if (i != last) {
      index[SlotOf(keys[last])] = i;
      values[i] = values[last];
      keys[i] = keys[last];
    }
    values.pop_back();
    keys.pop_back();
  }
  void Clear() {
    values.clear();
    keys.clear();
    Rehash(8);
  }

  int Size() const { return int(values.size()); }
  std::uint64_t KeyAt(int i) const { return keys[i]; }
  T& operator[](int i) { return values[i]; }
  const T& operator[](int i) const { return values[i]; }
  T* begin() { return values.data(); }
  T* end() { return values.data() + values.size(); }

 private:
  static std::size_t HashKey(std::uint64_t k) {
    k ^= k >> 33;
    k *= 0xff51afd7ed558ccdULL;
    k ^= k >> 33;
    return std::size_t(k);
  }
  int SlotOf(std::uint64_t key) const {
    std::size_t s = HashKey(key) & mask;
    while (index[s] >= 0) {
      if (keys[index[s]] == key) return int(s);
      s = (s + 1) & mask;
    }
    return -1;
  }
  void Rehash(std::size_t buckets) {
    index.assign(buckets, -1);
    mask = buckets - 1;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      std::size_t s = HashKey(keys[i]) & mask;
      while (index[s] >= 0) s = (s + 1) & mask;
      index[s] = int(i);
    }
  }

  std::vector<T> values;
  std::vector<std::uint64_t> keys;
  std::vector<int> index;  // dense position per bucket, -1 when empty
  std::size_t mask = 0;
};

}  // namespace Phys
