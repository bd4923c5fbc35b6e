#pragma once
// What every UI global shares: properties with one setter pattern and C++
// bindings, callbacks with one registered handler, and the QML singleton glue.
//
// A property member `name` of kind T gets `T name() const`, `set_name(T)`,
// `bindable_name()` and the signal `nameChanged`. Setting an equal value does
// nothing (a NaN always counts as a change); setting any value removes a binding.
// A callback member `name` gets a Q_INVOKABLE `name(args...)` that runs the one
// registered handler (or returns the result type's default without one) and
// `on_name(handler)`, which replaces the handler. A handler remembers the area
// whose controller registered it (see HandlerArea), so that the composition
// can check who answers what and drop an area's handlers when it ends; it runs
// as that area's code. A write of a property or a list made while an area is
// at work is noted with the area, so that the composition can check who writes
// what.

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QImage>
#include <QJSEngine>
#include <QObject>
#include <QProperty>
#include <QQmlEngine>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include "support/runtime/origin.hpp"
#include "ui/globals/area.hpp"
#include "ui/models/records.hpp"
#include "ui/models/row_model.hpp"

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace ui::globals {

class UiGlobals;
class CallbackSlot;

// While one lives, the current thread works for the named area: handlers
// registered meanwhile are marked as the area's, and the members written
// meanwhile are noted as written by it. Scopes nest; the runtime's tasks and
// the jobs posted to the UI carry the area of the code that started them.
// Outside every scope there is no area.
class HandlerArea {
 public:
  explicit HandlerArea(Area area) : scope_(to_name(area)) {}
  // Carries on the area a handler or a task was marked with (see current()).
  explicit HandlerArea(const char* area) : scope_(area) {}
  // The innermost scope's area, or null.
  static const char* current() { return support::runtime::origin(); }

 private:
  support::runtime::OriginScope scope_;
};

// Base of every global: the back-reference to the owner and the list of its
// callbacks, so that a controller test can ask which have no handler.
class Global : public QObject, public models::ListWatch {
  Q_OBJECT
 public:
  explicit Global(UiGlobals& owner) : owner_(&owner) {}

  // A member written by an area (see HandlerArea).
  struct Write {
    const char* member;
    const char* area;
  };
  // Every member written while an area was at work, with the area, once each,
  // since the last forget_writes().
  std::vector<Write> writes() const;
  void forget_writes();
  // Called by every setter and by the lists before a change.
  void note_write(const char* member) {
    if (const char* by = HandlerArea::current()) record_write(member, by);
  }
  void list_written(const char* member) override { note_write(member); }

  UiGlobals& owner() const { return *owner_; }
  // The area this global belongs to, declared with the class (PELMO_GLOBAL).
  virtual Area area() const = 0;
  // Recomputes the texts the global computes itself, in the installed language.
  virtual void retranslate() {}
  // Names of the callbacks without a registered handler, in member order.
  QStringList missing_handlers() const;
  QStringList callback_names() const;
  // The area that registered the handler of `callback` (null: none, or outside every area).
  const char* handler_area(const QString& callback) const;
  // Removes every handler that `area` registered.
  void drop_handlers_of(const char* area);

 private:
  friend class CallbackSlot;
  void record_write(const char* member, const char* area);

  UiGlobals* owner_;
  std::vector<CallbackSlot*> callbacks_;
  mutable std::mutex writes_mutex_;  // a stray write from another thread stays harmless
  std::vector<Write> writes_;
};

class CallbackSlot {
 public:
  CallbackSlot(Global* owner, const char* name) : name_(name) { owner->callbacks_.push_back(this); }
  CallbackSlot(const CallbackSlot&) = delete;
  CallbackSlot& operator=(const CallbackSlot&) = delete;
  const char* name() const { return name_; }
  virtual bool has_handler() const = 0;
  // The area of the registered handler (null: none, or outside every area).
  const char* area() const { return area_; }
  virtual void drop_handler() = 0;

 protected:
  ~CallbackSlot() = default;
  void set_area(const char* area) { area_ = area; }
  // Installing a handler while the callback runs would pull the running handler
  // from under its own feet.
  [[noreturn]] void handler_replaced_while_running() const;

 private:
  const char* name_;
  const char* area_ = nullptr;
};

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> final : public CallbackSlot {
 public:
  using Handler = std::function<R(Args...)>;
  using CallbackSlot::CallbackSlot;

  void set(Handler handler) {
    if (running_ > 0) handler_replaced_while_running();
    handler_ = std::move(handler);
    set_area(handler_ ? HandlerArea::current() : nullptr);
  }
  bool has_handler() const override { return static_cast<bool>(handler_); }
  void drop_handler() override { set(nullptr); }

  R operator()(Args... args) {
    if (!handler_) return R();
    struct Running {
      int& depth;
      ~Running() { --depth; }
    } guard{++running_};
    const HandlerArea acting(area());
    return handler_(std::move(args)...);
  }

 private:
  Handler handler_;
  int running_ = 0;
};

// Hands the owned instance to a QML engine without giving the engine ownership.
template <class T>
T* expose(QJSEngine* engine, T* global) {
  if (engine != nullptr) QJSEngine::setObjectOwnership(global, QJSEngine::CppOwnership);
  return global;
}

}  // namespace ui::globals

// Declares the class a QML singleton of module Pelmo whose instance UiGlobals
// owns, belonging to `area_name` (an Area); `get()` aborts when UiGlobals
// does not exist yet.
#define PELMO_GLOBAL(Class, area_name)                                         \
  QML_ELEMENT                                                                  \
  QML_SINGLETON                                                                \
 public:                                                                       \
  static constexpr ::ui::globals::Area kArea = ::ui::globals::Area::area_name; \
  ::ui::globals::Area area() const override {                                  \
    return kArea;                                                              \
  }                                                                            \
  static Class* create(QQmlEngine*, QJSEngine* engine) {                       \
    return ::ui::globals::expose(engine, &get());                              \
  }                                                                            \
  static Class& get();                                                         \
                                                                               \
 private:

// A property member; `...` is its default value (one expression without a top-level comma).
#define PELMO_PROPERTY(Class, Type, name, ...)                                                   \
  Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed BINDABLE bindable_##name) \
  PELMO_PROPERTY_MEMBERS(Class, Type, name, set_##name, __VA_ARGS__)

// A property member that QML reads through its notify signal only; code may
// still bind it (`bindable_<member>()`). A script binding that reads a bindable
// property keeps that dependency for as long as the binding lives, even once
// it no longer reads the property; through the signal, a binding depends only
// on what its last evaluation read. Members that many bindings read on some of
// their paths only (the Theme's colours behind `visible || !Theme.fading ?
// ... : color`) use this form.
#define PELMO_SIGNAL_PROPERTY(Class, Type, name, ...)                   \
  Q_PROPERTY(Type name READ name WRITE set_##name NOTIFY name##Changed) \
  PELMO_PROPERTY_MEMBERS(Class, Type, name, set_##name, __VA_ARGS__)

// The accessors, setter `setter`, bindable, signal and storage of a property member.
#define PELMO_PROPERTY_MEMBERS(Class, Type, name, setter, ...) \
 public:                                                       \
  Type name() const {                                          \
    return name##_.value();                                    \
  }                                                            \
  void setter(const Type& value) {                             \
    note_write(#name);                                         \
    name##_.setValue(value);                                   \
  }                                                            \
  QBindable<Type> bindable_##name() {                          \
    return QBindable<Type>(&name##_);                          \
  }                                                            \
  Q_SIGNAL void name##Changed();                               \
                                                               \
 private:                                                      \
  Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(Class, Type, name##_, __VA_ARGS__, &Class::name##Changed)

// An image property: images compare by their cache key, not pixel by pixel
// (a refresh hands the same image again; a new frame differs anyway).
#define PELMO_IMAGE_PROPERTY(Class, name)                                                          \
  Q_PROPERTY(QImage name READ name WRITE set_##name NOTIFY name##Changed BINDABLE bindable_##name) \
 public:                                                                                           \
  QImage name() const {                                                                            \
    return name##_.value();                                                                        \
  }                                                                                                \
  void set_##name(const QImage& value) {                                                           \
    note_write(#name);                                                                             \
    if (name##_.hasBinding()) name##_.takeBinding();                                               \
    if (name##_.valueBypassingBindings().cacheKey() == value.cacheKey()) return;                   \
    name##_.setValueBypassingBindings(value);                                                      \
    name##_.notify();                                                                              \
  }                                                                                                \
  QBindable<QImage> bindable_##name() {                                                            \
    return QBindable<QImage>(&name##_);                                                            \
  }                                                                                                \
  Q_SIGNAL void name##Changed();                                                                   \
                                                                                                   \
 private:                                                                                          \
  Q_OBJECT_BINDABLE_PROPERTY(Class, QImage, name##_, &Class::name##Changed)

// A list member: a constant list model of `Row`s that code fills in place
// (`name().set_rows(...)`, `name().set_row(i, ...)`) and views iterate.
#define PELMO_LIST(Row, name)                                             \
  Q_PROPERTY(::ui::models::RowModelBase* name READ name##_model CONSTANT) \
 public:                                                                  \
  ::ui::models::RowModel<::ui::models::Row>& name() {                     \
    return name##_;                                                       \
  }                                                                       \
  const ::ui::models::RowModel<::ui::models::Row>& name() const {         \
    return name##_;                                                       \
  }                                                                       \
  ::ui::models::RowModelBase* name##_model() {                            \
    return &name##_;                                                      \
  }                                                                       \
                                                                          \
 private:                                                                 \
  ::ui::models::RowModel<::ui::models::Row> name##_{this, this, #name};

// A property whose `set_<member>` name a callback of the same global takes
// (GameViewBridge's `set_sort` callback beside its `sort` property): its
// setter is `store_<member>`.
#define PELMO_PROPERTY_STORED(Class, Type, name, ...)                                              \
  Q_PROPERTY(Type name READ name WRITE store_##name NOTIFY name##Changed BINDABLE bindable_##name) \
  PELMO_PROPERTY_MEMBERS(Class, Type, name, store_##name, __VA_ARGS__)

#define PELMO_CALLBACK0(R, name)               \
 public:                                       \
  Q_INVOKABLE R name() {                       \
    return name##_();                          \
  }                                            \
  void on_##name(std::function<R()> handler) { \
    name##_.set(std::move(handler));           \
  }                                            \
                                               \
 private:                                      \
  ::ui::globals::Callback<R()> name##_{this, #name};

#define PELMO_CALLBACK1(R, name, T1)             \
 public:                                         \
  Q_INVOKABLE R name(T1 a1) {                    \
    return name##_(std::move(a1));               \
  }                                              \
  void on_##name(std::function<R(T1)> handler) { \
    name##_.set(std::move(handler));             \
  }                                              \
                                                 \
 private:                                        \
  ::ui::globals::Callback<R(T1)> name##_{this, #name};

#define PELMO_CALLBACK2(R, name, T1, T2)             \
 public:                                             \
  Q_INVOKABLE R name(T1 a1, T2 a2) {                 \
    return name##_(std::move(a1), std::move(a2));    \
  }                                                  \
  void on_##name(std::function<R(T1, T2)> handler) { \
    name##_.set(std::move(handler));                 \
  }                                                  \
                                                     \
 private:                                            \
  ::ui::globals::Callback<R(T1, T2)> name##_{this, #name};

#define PELMO_CALLBACK3(R, name, T1, T2, T3)                     \
 public:                                                         \
  Q_INVOKABLE R name(T1 a1, T2 a2, T3 a3) {                      \
    return name##_(std::move(a1), std::move(a2), std::move(a3)); \
  }                                                              \
  void on_##name(std::function<R(T1, T2, T3)> handler) {         \
    name##_.set(std::move(handler));                             \
  }                                                              \
                                                                 \
 private:                                                        \
  ::ui::globals::Callback<R(T1, T2, T3)> name##_{this, #name};

#define PELMO_CALLBACK4(R, name, T1, T2, T3, T4)                                \
 public:                                                                        \
  Q_INVOKABLE R name(T1 a1, T2 a2, T3 a3, T4 a4) {                              \
    return name##_(std::move(a1), std::move(a2), std::move(a3), std::move(a4)); \
  }                                                                             \
  void on_##name(std::function<R(T1, T2, T3, T4)> handler) {                    \
    name##_.set(std::move(handler));                                            \
  }                                                                             \
                                                                                \
 private:                                                                       \
  ::ui::globals::Callback<R(T1, T2, T3, T4)> name##_{this, #name};

#define PELMO_CALLBACK5(R, name, T1, T2, T3, T4, T5)                                           \
 public:                                                                                       \
  Q_INVOKABLE R name(T1 a1, T2 a2, T3 a3, T4 a4, T5 a5) {                                      \
    return name##_(std::move(a1), std::move(a2), std::move(a3), std::move(a4), std::move(a5)); \
  }                                                                                            \
  void on_##name(std::function<R(T1, T2, T3, T4, T5)> handler) {                               \
    name##_.set(std::move(handler));                                                           \
  }                                                                                            \
                                                                                               \
 private:                                                                                      \
  ::ui::globals::Callback<R(T1, T2, T3, T4, T5)> name##_{this, #name};
