#pragma once

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace marma {

namespace Constants {
/// 1 / ln φ: no node of a heap of n has more than this many times ln n children.
inline constexpr double OneOverLogPhi = 2.0780869212350273;
}  // namespace Constants

template <class T, class TKey>
class FibonacciHeap;

/// One entry of a heap, and the handle by which its key is lowered. It stays in place until it is removed.
template <class T, class TKey>
class FibonacciHeapNode {
 public:
  FibonacciHeapNode(T data, TKey key) : _data(std::move(data)), _key(std::move(key)) {}
  FibonacciHeapNode(const FibonacciHeapNode&) = delete;
  FibonacciHeapNode& operator=(const FibonacciHeapNode&) = delete;

  const T& Data() const { return _data; }
  const TKey& Key() const { return _key; }

 private:
  friend class FibonacciHeap<T, TKey>;

  void Unlink() {
    _left->_right = _right;
    _right->_left = _left;
    _left = _right = this;
  }

  /// Puts the whole ring that starts at `first` to the right of this node.
  void Splice(FibonacciHeapNode& first) {
    FibonacciHeapNode& last = *first._left;
    last._right = _right;
    _right->_left = &last;
    _right = &first;
    first._left = this;
  }

  T _data;
  TKey _key;
  FibonacciHeapNode* _parent = nullptr;
  FibonacciHeapNode* _child = nullptr;
  FibonacciHeapNode* _left = this;
  FibonacciHeapNode* _right = this;
  std::size_t _degree = 0;
  bool _mark = false;  ///< Has lost a child since it became one.
  typename std::list<FibonacciHeapNode>::iterator _place;
};

/// A heap whose smallest key comes out first. Removal takes logarithmic amortised time, and all else constant.
template <class T, class TKey>
class FibonacciHeap {
 public:
  using Node = FibonacciHeapNode<T, TKey>;

  /// `minKeyValue` is smaller than every key that will be inserted.
  explicit FibonacciHeap(TKey minKeyValue) : _minKeyValue(std::move(minKeyValue)) {}
  FibonacciHeap(FibonacciHeap&& other) noexcept
      : _nodes(std::move(other._nodes)),
        _minNode(std::exchange(other._minNode, nullptr)),
        _minKeyValue(other._minKeyValue) {}

  bool IsEmpty() const { return !_minNode; }
  std::size_t Size() const { return _nodes.size(); }
  /// Null when empty. An equal key never displaces it.
  const Node* Min() const { return _minNode; }

  void Clear() {
    _minNode = nullptr;
    _nodes.clear();
  }

  Node& Insert(T data, TKey key) {
    Node& node = _nodes.emplace_front(std::move(data), std::move(key));
    node._place = _nodes.begin();
    AddRoots(node);
    return node;
  }

  std::optional<T> RemoveMin() {
    if (!_minNode) return std::nullopt;
    Node& removed = *_minNode;
    while (removed._child) MoveToRoots(*removed._child, removed);

    _minNode = removed._right == &removed ? nullptr : removed._right;
    removed.Unlink();
    if (_minNode) Consolidate();

    std::optional<T> data = std::move(removed._data);
    _nodes.erase(removed._place);
    return data;
  }

  void DecreaseKey(Node& node, TKey key) {
    if (node._key < key) throw std::invalid_argument("decreaseKey() got larger key value");
    node._key = std::move(key);
    if (Node* parent = node._parent; parent && node._key < parent->_key) {
      Cut(node, *parent);
      CascadingCut(*parent);
    }
    if (node._key < _minNode->_key) _minNode = &node;
  }

  void Delete(Node& node) {
    DecreaseKey(node, _minKeyValue);
    RemoveMin();
  }

  /// Takes over the nodes of both, whose handles stay good.
  static FibonacciHeap Union(FibonacciHeap first, FibonacciHeap second) {
    first._minKeyValue = std::min(second._minKeyValue, first._minKeyValue);
    first._nodes.splice(first._nodes.end(), second._nodes);
    if (second._minNode) first.AddRoots(*second._minNode);
    return first;
  }

 private:
  /// `smallest` has the smallest key of its ring.
  void AddRoots(Node& smallest) {
    if (_minNode) _minNode->Splice(smallest);
    if (!_minNode || smallest._key < _minNode->_key) _minNode = &smallest;
  }

  void MoveToRoots(Node& child, Node& parent) {
    if (parent._child == &child) parent._child = child._right;
    if (--parent._degree == 0) parent._child = nullptr;
    child.Unlink();
    child._parent = nullptr;
    _minNode->Splice(child);
  }

  void Cut(Node& child, Node& parent) {
    MoveToRoots(child, parent);
    child._mark = false;
  }

  void CascadingCut(Node& node) {
    Node* parent = node._parent;
    if (!parent || !std::exchange(node._mark, true)) return;
    Cut(node, *parent);
    CascadingCut(*parent);
  }

  static void Link(Node& child, Node& parent) {
    child._parent = &parent;
    child._mark = false;
    if (parent._child) {
      parent._child->Splice(child);
    } else {
      parent._child = &child;
    }
    ++parent._degree;
  }

  /// Joins trees of equal degree until no two are left.
  void Consolidate() {
    const double maxDegree = std::log(static_cast<double>(Size())) * Constants::OneOverLogPhi;
    std::vector<Node*> byDegree(static_cast<std::size_t>(maxDegree) + 1);

    while (Node* tree = _minNode) {
      _minNode = tree->_right == tree ? nullptr : tree->_right;
      tree->Unlink();
      while (Node* rival = std::exchange(byDegree[tree->_degree], nullptr)) {
        if (rival->_key < tree->_key) std::swap(tree, rival);
        Link(*rival, *tree);
      }
      byDegree[tree->_degree] = tree;
    }
    for (Node* tree : byDegree) {
      if (tree) AddRoots(*tree);
    }
  }

  std::list<Node> _nodes;  ///< Only owns them; their own links make the trees.
  Node* _minNode = nullptr;
  TKey _minKeyValue;
};

}  // namespace marma
