#pragma once
#include <atomic>
#include <cstdint>

namespace rt {

// A number naming one state of a picture's pixels: two pictures with the same stamp hold the same
// pixels. A change clears it (touch()); the next get() takes a number never handed out before.
// Copies keep the stamp (same pixels); a moved-from owner has none. Stamps take no part in
// comparing pictures: equal pixels may carry different stamps.
class ContentStamp {
public:
    ContentStamp() = default;
    ContentStamp(const ContentStamp& other) : value_(other.value_.load(std::memory_order_relaxed)) {}
    ContentStamp(ContentStamp&& other) noexcept : value_(other.value_.exchange(0, std::memory_order_relaxed)) {}
    ContentStamp& operator=(const ContentStamp& other) {
        value_.store(other.value_.load(std::memory_order_relaxed), std::memory_order_relaxed);
        return *this;
    }
    ContentStamp& operator=(ContentStamp&& other) noexcept {
        value_.store(other.value_.exchange(0, std::memory_order_relaxed), std::memory_order_relaxed);
        return *this;
    }
    bool operator==(const ContentStamp&) const { return true; }

    void touch() { value_.store(0, std::memory_order_relaxed); }
    std::uint64_t get() const {
        std::uint64_t v = value_.load(std::memory_order_relaxed);
        if (v == 0) {
            static std::atomic<std::uint64_t> next{1};
            v = next.fetch_add(1, std::memory_order_relaxed);
            value_.store(v, std::memory_order_relaxed);
        }
        return v;
    }

private:
    mutable std::atomic<std::uint64_t> value_{0};
};

}  // namespace rt
