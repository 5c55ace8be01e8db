#pragma once
// Mono samples kept at 16 bits, the resolution of the sound they end up as, and read back as
// floats -1..1: half the memory of floats for every clip kept for the whole run. A clip is
// synthesised and normalised in floats and stored once; the rounding (under 1/65536 of
// full scale) is far below anything a speaker can make audible.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace sound {

class Pcm16 {
  public:
    static constexpr float kFullScale = 32767.0f;

    // Reads samples as floats, so loops over a clip read as they would over floats.
    class const_iterator {
      public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = float;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = float;

        const_iterator() = default;
        explicit const_iterator(const std::int16_t* at) : at_(at) {}
        float operator*() const { return static_cast<float>(*at_) / kFullScale; }
        float operator[](difference_type n) const { return *(*this + n); }
        const_iterator& operator++() { return ++at_, *this; }
        const_iterator operator++(int) { return const_iterator(at_++); }
        const_iterator& operator--() { return --at_, *this; }
        const_iterator operator--(int) { return const_iterator(at_--); }
        const_iterator& operator+=(difference_type n) { return at_ += n, *this; }
        const_iterator& operator-=(difference_type n) { return at_ -= n, *this; }
        const_iterator operator+(difference_type n) const { return const_iterator(at_ + n); }
        const_iterator operator-(difference_type n) const { return const_iterator(at_ - n); }
        difference_type operator-(const_iterator o) const { return at_ - o.at_; }
        auto operator<=>(const const_iterator&) const = default;

      private:
        const std::int16_t* at_ = nullptr;
    };

    Pcm16() = default;
    // Rounds each value to 16 bits; values beyond -1..1 are held at full scale.
    Pcm16(const std::vector<float>& values) {  // NOLINT: a float buffer stores as this
        data_.reserve(values.size());
        for (float v : values) data_.push_back(Quantise(v));
    }
    static Pcm16 FromPcm(std::vector<std::int16_t> pcm) {
        Pcm16 out;
        out.data_ = std::move(pcm);
        return out;
    }

    std::size_t size() const { return data_.size(); }
    bool empty() const { return data_.empty(); }
    float operator[](std::size_t i) const { return static_cast<float>(data_[i]) / kFullScale; }
    float front() const { return (*this)[0]; }
    float back() const { return (*this)[size() - 1]; }
    const_iterator begin() const { return const_iterator(data_.data()); }
    const_iterator end() const { return const_iterator(data_.data() + data_.size()); }
    bool operator==(const Pcm16&) const = default;

    // The stored values themselves, for sharing without a copy.
    const std::vector<std::int16_t>& pcm() const { return data_; }
    void shrink_to_fit() { data_.shrink_to_fit(); }

    static std::int16_t Quantise(float v) {
        if (!(v > -1.0f)) return v == v ? static_cast<std::int16_t>(-32767) : 0;  // NaN: 0
        if (v >= 1.0f) return 32767;
        return static_cast<std::int16_t>(std::lround(v * kFullScale));
    }

  private:
    std::vector<std::int16_t> data_;
};

inline Pcm16::const_iterator operator+(std::ptrdiff_t n, Pcm16::const_iterator it) {
    return it + n;
}

}  // namespace sound
