// The list that an entity keeps its observers in, and the snapshot that a notification walks.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>

namespace Zel {

/// An intrusive singly linked list that holds no references. T has a `T* next_` and befriends it.
template <class T>
class ListRaw {
 public:
  using Element = T;

  ListRaw() = default;
  ListRaw(ListRaw const&) = delete;
  ListRaw& operator=(ListRaw const&) = delete;

  std::uint32_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  /// The modification count.
  std::uint32_t version() const noexcept { return version_; }
  T* first() const noexcept { return first_; }
  static T* next(T const* element) noexcept { return element->next_; }

  void pushFront(T* element) noexcept { insertAfter(nullptr, element); }
  void pushBack(T* element) noexcept { insertAfter(last_, element); }

  /// Does nothing if the element is not in the list.
  void remove(T const* element) noexcept {
    T* before = nullptr;
    while (linkAfter(before) && linkAfter(before) != element) before = linkAfter(before);
    if (!linkAfter(before)) return;
    linkAfter(before) = element->next_;
    if (last_ == element) last_ = before;
    --size_;
    ++version_;
  }

  /// Unlinks every element without telling it.
  void deleteAll() noexcept {
    while (first_) first_ = std::exchange(first_->next_, nullptr);
    last_ = nullptr;
    size_ = 0;
    ++version_;
  }

 private:
  T*& linkAfter(T* element) noexcept { return element ? element->next_ : first_; }

  void insertAfter(T* before, T* element) noexcept {
    element->next_ = std::exchange(linkAfter(before), element);
    if (last_ == before) last_ = element;
    ++size_;
    ++version_;
  }

  std::uint32_t version_ = 0;
  std::uint32_t size_ = 0;
  T* first_ = nullptr;
  T* last_ = nullptr;
};

/// Walks the elements that a list had when the walk began, holding each until it has been visited.
/// One that is being destroyed is skipped, as is one that everybody else has let go of by its turn.
template <class List>
class SnapshotIterator {
  using Element = typename List::Element;

 public:
  explicit SnapshotIterator(List const* list) {
    if (list->size() > inPlace) [[unlikely]] {
      spilled_ = std::make_unique<Element*[]>(list->size());
      current_ = end_ = spilled_.get();
    }
    for (Element* element = list->first(); element; element = List::next(element)) {
      if (element->isDying()) continue;
      element->referencesInc();
      *end_++ = element;
    }
  }
  SnapshotIterator(SnapshotIterator const&) = delete;
  SnapshotIterator& operator=(SnapshotIterator const&) = delete;
  ~SnapshotIterator() {
    while (current_ != end_) (*current_++)->referencesDec();
  }

  explicit operator bool() const noexcept { return current_ != end_; }
  Element& operator*() const noexcept { return **current_; }
  Element* operator->() const noexcept { return *current_; }

  SnapshotIterator& operator++() noexcept {
    do {
      (*current_++)->referencesDec();
    } while (current_ != end_ && (*current_)->references() == 1);
    return *this;
  }

 private:
  static constexpr std::uint32_t inPlace = 8;

  Element* local_[inPlace];
  std::unique_ptr<Element*[]> spilled_;
  Element** current_ = local_;
  Element** end_ = local_;
};

}  // namespace Zel
