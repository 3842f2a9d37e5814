// The tables of the walks over nested series.
//
// Binding a body, copying a block deeply and finding a binding each
// remember the series they have met, so that shared and cyclic structures
// are walked once, and keep a stack of series still to visit. Most walks
// meet a few dozen series; node-based hash sets and vectors made heap
// allocations all along, which was most of a small walk's cost. Both
// tables here keep their first entries inside the object itself (on the
// walker's stack) and grow into plain malloc'd arrays past that: the
// series they hold are reachable elsewhere too, so the collector need not
// see these copies.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace kelvo {

// A map keyed by pointers. Its first `k_listed` entries are kept in a list
// searched one by one, so a map that meets only a few keys costs nothing to
// set up; past that, two flat arrays probed linearly by hash. Keys are never
// null (null marks an empty slot); entries are never removed.
template <typename Key, typename Mapped>
class PointerMap {
   public:
    PointerMap() = default;
    ~PointerMap() {
        if (keys_ != inline_keys_) {
            std::free(keys_);
            std::free(values_);
        }
    }
    PointerMap(const PointerMap&) = delete;
    PointerMap& operator=(const PointerMap&) = delete;

    // The value `key` maps to, or null when it maps to none.
    Mapped* find(Key key) {
        if (!hashed_) {
            for (uint32_t i = 0; i < count_; i++)
                if (keys_[i] == key) return &values_[i];
            return nullptr;
        }
        for (uint32_t i = slot_of(key);; i = (i + 1) & (capacity_ - 1)) {
            if (keys_[i] == key) return &values_[i];
            if (!keys_[i]) return nullptr;
        }
    }

    // Maps `key` to `value` when it maps to nothing yet: true then; false
    // (and the old value kept) when it was there already.
    bool insert(Key key, Mapped value) {
        if (!hashed_) {
            if (find(key)) return false;
            if (count_ < k_listed) {
                keys_[count_] = key;
                values_[count_++] = value;
                return true;
            }
            hash_the_list();
        }
        uint32_t i = slot_of(key);
        for (; keys_[i]; i = (i + 1) & (capacity_ - 1))
            if (keys_[i] == key) return false;
        keys_[i] = key;
        values_[i] = value;
        // At most three quarters full, so a probe always meets an empty slot.
        if (++count_ * 4 > capacity_ * 3) grow();
        return true;
    }

   private:
    static constexpr uint32_t k_inline = 32;
    static constexpr uint32_t k_listed = 8;

    static uint32_t hash(Key key) {
        return uint32_t((uint64_t(reinterpret_cast<uintptr_t>(key)) * 0x9E3779B97F4A7C15ull) >> 32);
    }
    uint32_t slot_of(Key key) const { return hash(key) & (capacity_ - 1); }

    // Puts the listed entries in their hashed places in the inline arrays.
    void hash_the_list() {
        Key keys[k_listed];
        Mapped values[k_listed];
        for (uint32_t i = 0; i < count_; i++) {
            keys[i] = keys_[i];
            values[i] = values_[i];
        }
        std::memset(static_cast<void*>(inline_keys_), 0, sizeof inline_keys_);
        hashed_ = true;
        for (uint32_t i = 0; i < count_; i++) {
            uint32_t j = slot_of(keys[i]);
            while (keys_[j]) j = (j + 1) & (capacity_ - 1);
            keys_[j] = keys[i];
            values_[j] = values[i];
        }
    }

    void grow() {
        uint32_t capacity = capacity_ * 2;
        auto* keys = static_cast<Key*>(std::calloc(capacity, sizeof(Key)));
        auto* values = static_cast<Mapped*>(std::malloc(capacity * sizeof(Mapped)));
        if (!keys || !values) {
            std::free(keys);
            std::free(values);
            throw std::bad_alloc();
        }
        for (uint32_t i = 0; i < capacity_; i++) {
            if (!keys_[i]) continue;
            uint32_t j = hash(keys_[i]) & (capacity - 1);
            while (keys[j]) j = (j + 1) & (capacity - 1);
            keys[j] = keys_[i];
            values[j] = values_[i];
        }
        if (keys_ != inline_keys_) {
            std::free(keys_);
            std::free(values_);
        }
        keys_ = keys;
        values_ = values;
        capacity_ = capacity;
    }

    Key inline_keys_[k_inline];
    Mapped inline_values_[k_inline];
    Key* keys_ = inline_keys_;
    Mapped* values_ = inline_values_;
    uint32_t capacity_ = k_inline;
    uint32_t count_ = 0;
    bool hashed_ = false;
};

// A stack of pointers.
template <typename T>
class PointerStack {
   public:
    PointerStack() = default;
    ~PointerStack() {
        if (items_ != inline_) std::free(items_);
    }
    PointerStack(const PointerStack&) = delete;
    PointerStack& operator=(const PointerStack&) = delete;

    bool empty() const { return count_ == 0; }
    void push(T item) {
        if (count_ == capacity_) grow();
        items_[count_++] = item;
    }
    T pop() { return items_[--count_]; }

   private:
    static constexpr uint32_t k_inline = 16;

    void grow() {
        uint32_t capacity = capacity_ * 2;
        auto* items = static_cast<T*>(std::malloc(capacity * sizeof(T)));
        if (!items) throw std::bad_alloc();
        std::memcpy(static_cast<void*>(items), items_, count_ * sizeof(T));
        if (items_ != inline_) std::free(items_);
        items_ = items;
        capacity_ = capacity;
    }

    T inline_[k_inline];
    T* items_ = inline_;
    uint32_t capacity_ = k_inline;
    uint32_t count_ = 0;
};

}  // namespace kelvo
