#pragma once
// Weak, reference-counted handles: every handle to one thing shares one cell,
// which the thing empties when it dies, so stale handles read null.

#include <cstddef>
#include <cstdint>
#include <exception>
#include <new>

namespace QX {

/// Raised when a null handle is dereferenced.
class HandleException : public std::exception {
public:
    const char* what() const noexcept override { return "Dereferenced a null handle"; }
};

namespace detail {
[[noreturn]] inline void ThrowNullHandle() { throw HandleException(); }

/// Storage for handle cells: one free list of 16-byte blocks shared by every
/// handle type, refilled a chunk at a time and never returned, so a cell costs
/// no heap call. Game thread only, like the counts. Sanitizer builds use the
/// heap so that a stale cell is still caught.
class CellStorage {
public:
    static constexpr std::size_t BlockSize = 2 * sizeof(void*);

    static void* Take() {
#if defined(__SANITIZE_ADDRESS__)
        return ::operator new(BlockSize);
#else
        if (freeList_ == nullptr)
            Refill();
        Node* n = freeList_;
        freeList_ = n->next;
        return n;
#endif
    }

    static void Give(void* p) noexcept {
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(p);
#else
        Node* n = static_cast<Node*>(p);
        n->next = freeList_;
        freeList_ = n;
#endif
    }

private:
    struct Node {
        Node* next;
    };

    static void Refill() {
        constexpr std::size_t blocks = 1024;
        char* chunk = static_cast<char*>(::operator new(blocks * BlockSize));
        for (std::size_t i = 0; i < blocks; ++i) {
            Node* n = reinterpret_cast<Node*>(chunk + i * BlockSize);
            n->next = freeList_;
            freeList_ = n;
        }
    }

    static constinit inline Node* freeList_ = nullptr;
};
}  // namespace detail

/// Handle type family for T. The cell is the only shared state; a handle is one
/// pointer to it. Game thread only: the counts are plain integers.
template <class T>
class HandleSys {
public:
    struct Cell {
        T* object;
        std::int32_t refcount;
    };
    static_assert(sizeof(Cell) <= detail::CellStorage::BlockSize);

    class Handle {
    public:
        /// A new reference to the type's null cell.
        Handle() noexcept : cell_(&nullCell_) { ++cell_->refcount; }
        Handle(const Handle& other) noexcept : cell_(other.cell_) { ++cell_->refcount; }

        // The source is counted before the old cell is released, so assigning a
        // sole handle to itself cannot free the cell it is about to point at.
        Handle& operator=(const Handle& other) noexcept {
            Cell* source = other.cell_;
            ++source->refcount;
            Release();
            cell_ = source;
            return *this;
        }

        /// Takes the source's reference; the source is left without a cell and
        /// may only be destroyed or assigned to.
        Handle& operator=(Handle&& other) noexcept {
            if (this != &other) {
                Release();
                cell_ = other.cell_;
                other.cell_ = nullptr;
            }
            return *this;
        }

        ~Handle() { Release(); }

        T* operator->() const {
            T* object = Get();
            if (object == nullptr) [[unlikely]]
                detail::ThrowNullHandle();
            return object;
        }
        T& operator*() const { return *operator->(); }

        /// The named thing, or null once it has been destroyed (or the cell moved away).
        T* Get() const noexcept { return cell_ != nullptr ? cell_->object : nullptr; }

        explicit operator bool() const noexcept { return Get() != nullptr; }

        /// Same cell, hence the same thing (a dead handle is not equal to a fresh null one).
        bool operator==(const Handle& other) const noexcept { return cell_ == other.cell_; }

        /// Number of handles sharing this cell (0 for a handle whose cell was moved away).
        std::int32_t RefCount() const noexcept { return cell_ ? cell_->refcount : 0; }

    private:
        friend class HandleSys;
        template <class>
        friend class HandleFuncs;
        explicit Handle(Cell* cell) noexcept : cell_(cell) {}

        void Release() noexcept {
            if (cell_ != nullptr && --cell_->refcount == 0 && cell_ != &nullCell_)
                detail::CellStorage::Give(cell_);
        }

        Cell* cell_;
    };

    /// The first and only cell of p; called once per thing, by HandleFuncs.
    static Handle GenerateHandle(T* p) { return Handle(new (detail::CellStorage::Take()) Cell{p, 1}); }
    static Handle GenerateNullHandle() noexcept { return Handle(); }

private:
    // Constant-initialised, so null handles work during static initialisation;
    // its count starts at one for the static's own reference and never falls to 0.
    static constinit inline Cell nullCell_{nullptr, 1};
};

/// Base of everything that hands out handles to itself; holds the own handle,
/// whose cell is emptied when the thing is destroyed.
template <class T>
class HandleFuncs {
public:
    typename HandleSys<T>::Handle GetHandle() const { return handle_; }

protected:
    // T is not built yet when this runs; the address is only stored, never used,
    // so the sanitizer's dynamic-type check on the downcast does not apply.
    __attribute__((no_sanitize("vptr"))) HandleFuncs()
        : handle_(HandleSys<T>::GenerateHandle(static_cast<T*>(this))) {}

    // A copy is another thing and gets a cell of its own; assignment keeps the cell.
    __attribute__((no_sanitize("vptr"))) HandleFuncs(const HandleFuncs&)
        : handle_(HandleSys<T>::GenerateHandle(static_cast<T*>(this))) {}
    HandleFuncs& operator=(const HandleFuncs&) noexcept { return *this; }

    ~HandleFuncs() { handle_.cell_->object = nullptr; }

private:
    typename HandleSys<T>::Handle handle_;
};

/// A further base kept for debugging: a plain pointer to the thing itself,
/// which a debugger shows beside the handle. Nothing else reads it.
template <class T>
class DebugHandleFuncs {
public:
    T* DebugSelf() const noexcept { return self_; }

protected:
    // Like HandleFuncs, only stores the address of a T not built yet.
    __attribute__((no_sanitize("vptr"))) DebugHandleFuncs() noexcept : self_(static_cast<T*>(this)) {}
    __attribute__((no_sanitize("vptr"))) DebugHandleFuncs(const DebugHandleFuncs&) noexcept
        : self_(static_cast<T*>(this)) {}
    DebugHandleFuncs& operator=(const DebugHandleFuncs&) noexcept { return *this; }
    ~DebugHandleFuncs() = default;

private:
    T* self_;
};

class Object;
class Space;
class Transform;
class UI_Manager;

using GameObjHandle = HandleSys<Object>::Handle;
using SpaceHandle = HandleSys<Space>::Handle;
using TransformHandle = HandleSys<Transform>::Handle;
using UI_ManagerHandle = HandleSys<UI_Manager>::Handle;

}  // namespace QX
