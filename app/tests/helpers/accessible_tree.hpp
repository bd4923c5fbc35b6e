#pragma once
// The main window's accessibility tree as assistive technology reads it: every
// node with a role, found by role and label, and its actions. The window's
// parts each add their own checks on top of these.

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QString>
#include <QWindow>

#include <vector>

namespace accessible_tree {

struct Node {
  QAccessibleInterface* node = nullptr;
  QAccessible::Role role = QAccessible::NoRole;
  QString name;
};

// The window's root node; turns the accessibility layer on.
inline QAccessibleInterface* root(QWindow* window) {
  QAccessible::setActive(true);
  return QAccessible::queryAccessibleInterface(window);
}

// Every node below `from`, depth first in the tree's order.
inline void collect(QAccessibleInterface* from, std::vector<Node>& out) {
  if (from == nullptr) return;
  for (int i = 0; i < from->childCount(); ++i) {
    QAccessibleInterface* child = from->child(i);
    if (child == nullptr) continue;
    out.push_back({child, child->role(), child->text(QAccessible::Name)});
    collect(child, out);
  }
}

inline std::vector<Node> nodes(QAccessibleInterface* from) {
  std::vector<Node> out;
  collect(from, out);
  return out;
}

inline std::vector<Node> with_role(QAccessibleInterface* from, QAccessible::Role role) {
  std::vector<Node> out;
  for (const Node& n : nodes(from)) {
    if (n.role == role) out.push_back(n);
  }
  return out;
}

// The first node with this role and label, or null.
inline QAccessibleInterface* find(QAccessibleInterface* from, QAccessible::Role role,
                                  const QString& name) {
  for (const Node& n : nodes(from)) {
    if (n.role == role && n.name == name) return n.node;
  }
  return nullptr;
}

// Runs the node's default action, as a screen reader's "activate"; false when
// it has none.
inline bool press(QAccessibleInterface* node) {
  if (node == nullptr || node->actionInterface() == nullptr) return false;
  if (!node->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()))
    return false;
  node->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  return true;
}

}  // namespace accessible_tree
