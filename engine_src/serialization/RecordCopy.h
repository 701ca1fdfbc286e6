#pragma once
// The saved members of one record held apart from their owner: copied out of
// it, so the record can be written later, on another thread, after the owner
// has changed or gone, or read ahead of it, to be moved into it later. A level
// save copies on the caller's thread (cheap: one block per record) and builds
// the document on the writer's; a level load reads records on the parse threads.
#include <json/json.h>

#include <cstddef>
#include <new>
#include <vector>

namespace QX {

/// Where one copied member lies in a copy, and how it is written and ended.
struct CopiedMember {
  std::size_t offset;
  Json::Value (*write)(const void* member);
  void (*destroy)(void* member);
  void (*clone)(const void* member, void* where);  // a copy of the member made in place
};

/// How the members of one record kind are laid out in a copy.
struct CopyPlan {
  std::vector<CopiedMember> members;
  std::size_t size = 0;
  std::size_t align = alignof(std::max_align_t);

  /// Places a member of `memberSize` and `memberAlign` after those before it.
  std::size_t Place(std::size_t memberSize, std::size_t memberAlign) {
    const std::size_t offset = (size + memberAlign - 1) / memberAlign * memberAlign;
    size = offset + memberSize;
    if (memberAlign > align) align = memberAlign;
    return offset;
  }
};

class RecordCopy {
 public:
  RecordCopy() = default;
  /// Copies member i of the plan with `copy(i, where)`, in order. `plan` must
  /// outlive the copy (plans belong to field tables, which live as long as the program).
  template <class CopyMember>
  RecordCopy(const CopyPlan& plan, CopyMember&& copy) : plan_(&plan) {
    block_ = static_cast<std::byte*>(::operator new(plan.size == 0 ? 1 : plan.size, std::align_val_t(plan.align)));
    try {
      for (const CopiedMember& member : plan.members) {
        copy(made_, block_ + member.offset);
        ++made_;
      }
    } catch (...) {
      // A copy that throws half-way ends the members made so far.
      Release();
      throw;
    }
  }
  RecordCopy(RecordCopy&& other) noexcept : plan_(other.plan_), block_(other.block_), made_(other.made_) {
    other.block_ = nullptr;
    other.made_ = 0;
  }
  RecordCopy& operator=(RecordCopy&& other) noexcept {
    if (this != &other) {
      Release();
      plan_ = other.plan_;
      block_ = other.block_;
      made_ = other.made_;
      other.block_ = nullptr;
      other.made_ = 0;
    }
    return *this;
  }
  RecordCopy(const RecordCopy&) = delete;
  RecordCopy& operator=(const RecordCopy&) = delete;
  ~RecordCopy() { Release(); }

  /// Where member i lies.
  void* At(std::size_t i) { return block_ + plan_->members[i].offset; }

  /// A copy of its own of every member: a copy that is applied, so moved
  /// out, more than once is cloned for each use.
  RecordCopy Clone() const {
    if (block_ == nullptr) return RecordCopy();
    const CopyPlan& plan = *plan_;
    return RecordCopy(plan, [&](std::size_t i, void* where) {
      plan.members[i].clone(block_ + plan.members[i].offset, where);
    });
  }

  /// Member i written as its field writes it.
  Json::Value Write(std::size_t i) const {
    const CopiedMember& member = plan_->members[i];
    return member.write(block_ + member.offset);
  }

 private:
  void Release() noexcept {
    if (block_ == nullptr) return;
    for (std::size_t i = 0; i < made_; ++i) plan_->members[i].destroy(block_ + plan_->members[i].offset);
    ::operator delete(block_, std::align_val_t(plan_->align));
    block_ = nullptr;
    made_ = 0;
  }

  const CopyPlan* plan_ = nullptr;
  std::byte* block_ = nullptr;
  std::size_t made_ = 0;
};

}  // namespace QX
