#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include <rapidjson/allocators.h>
#include <rapidjson/internal/stack.h>

namespace hb {

/// Allocator of the work stacks of our JSON reader and writer. It exists to select the stack
/// below: RapidJSON 1.1.0's own stack holds no memory until its first push and computes that
/// push's end from a null pointer, which is undefined behaviour on every parse and write.
class JsonStackAllocator : public rapidjson::CrtAllocator {};

}  // namespace hb

namespace rapidjson::internal {

/// The parser's and writer's stack for JsonStackAllocator: the same interface as RapidJSON's,
/// over memory held from construction on, so no pointer is ever computed from null.
template <>
class Stack<hb::JsonStackAllocator> {
public:
    Stack(hb::JsonStackAllocator* allocator, std::size_t capacity)
        : allocator_(allocator), memory_(std::max<std::size_t>(capacity, 1)) {}
    Stack(Stack&&) = default;
    Stack& operator=(Stack&&) = default;
    Stack(const Stack&) = delete;
    Stack& operator=(const Stack&) = delete;

    void Swap(Stack& other) noexcept {
        std::swap(allocator_, other.allocator_);
        memory_.swap(other.memory_);
        std::swap(top_, other.top_);
    }

    void Clear() { top_ = 0; }
    /// Keeps the memory: an empty stack must still own some.
    void ShrinkToFit() {}

    template <typename T>
    void Reserve(std::size_t count = 1) {
        const std::size_t needed = top_ + sizeof(T) * count;
        if (needed > memory_.size()) {
            memory_.resize(std::max(needed, memory_.size() + (memory_.size() + 1) / 2));
        }
    }
    template <typename T>
    T* Push(std::size_t count = 1) {
        Reserve<T>(count);
        return PushUnsafe<T>(count);
    }
    template <typename T>
    T* PushUnsafe(std::size_t count = 1) {
        T* pushed = reinterpret_cast<T*>(memory_.data() + top_);
        top_ += sizeof(T) * count;
        return pushed;
    }
    template <typename T>
    T* Pop(std::size_t count) {
        top_ -= sizeof(T) * count;
        return reinterpret_cast<T*>(memory_.data() + top_);
    }

    template <typename T>
    T* Top() {
        return reinterpret_cast<T*>(memory_.data() + top_ - sizeof(T));
    }
    template <typename T>
    const T* Top() const {
        return reinterpret_cast<const T*>(memory_.data() + top_ - sizeof(T));
    }
    template <typename T>
    T* End() {
        return reinterpret_cast<T*>(memory_.data() + top_);
    }
    template <typename T>
    const T* End() const {
        return reinterpret_cast<const T*>(memory_.data() + top_);
    }
    template <typename T>
    T* Bottom() {
        return reinterpret_cast<T*>(memory_.data());
    }
    template <typename T>
    const T* Bottom() const {
        return reinterpret_cast<const T*>(memory_.data());
    }

    bool HasAllocator() const { return allocator_ != nullptr; }
    hb::JsonStackAllocator& GetAllocator() { return *allocator_; }
    bool Empty() const { return top_ == 0; }
    std::size_t GetSize() const { return top_; }
    std::size_t GetCapacity() const { return memory_.size(); }

private:
    hb::JsonStackAllocator* allocator_;  // handed on by the document to its reader; memory is our own
    std::vector<char> memory_;
    std::size_t top_ = 0;
};

}  // namespace rapidjson::internal
