#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

// Screens and pop-ups close from inside their own handlers, so they are freed later than they close. In between,
// nothing that they own may run. These tell an open object from a closed one.
namespace tarvex {

using Callback = std::function<void()>;

/// Closes \a object and with it all its descendants at once, and frees them when control is back in the event loop.
void closeAndRelease(QObject* object);

/// False for null, for a closed object and for the descendants of one.
bool isOpen(const QObject* object);

/// A pointer to something that is not owned. It reads as null from the moment that its object closes.
template <typename T = QObject>
class Live {
public:
    Live() = default;
    Live(T* object)
        : m_object(object)
    {}

    T* get() const { return isOpen(m_object) ? static_cast<T*>(m_object.data()) : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

    template <typename Derived>
    Derived* as() const
    {
        return dynamic_cast<Derived*>(get());
    }

private:
    QPointer<QObject> m_object;
};

/// A function that does nothing once its owner has closed.
template <typename Function>
struct WhileOpen {
    Live<> owner;
    Function function;

    template <typename... Arguments, typename = std::invoke_result_t<const Function&, Arguments...>>
    void operator()(Arguments&&... arguments) const
    {
        if (owner)
            function(std::forward<Arguments>(arguments)...);
    }
};

template <typename Function>
WhileOpen<Function> whileOpen(QObject* owner, Function function)
{
    return {owner, std::move(function)};
}

/// A connection that ends when \a owner closes. For senders that outlive the listener.
template <typename Sender, typename Signal, typename Function>
QMetaObject::Connection listen(const Sender* sender, Signal signal, QObject* owner, Function function,
                               Qt::ConnectionType type = Qt::AutoConnection)
{
    return QObject::connect(sender, signal, owner, whileOpen(owner, std::move(function)), type);
}

} // namespace tarvex
