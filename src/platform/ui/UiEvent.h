#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/Ref.h"

namespace ui_event_detail {

// How a bound constant argument is kept until the call. Scene objects and components are kept
// as weak references, so a binding never dangles: a pointer parameter then receives null once
// its target is gone, and a reference parameter skips the call.
template <typename Parameter>
struct KeptConstant {
    using Stored = std::remove_cvref_t<Parameter>;
    static bool Live(const Stored&) { return true; }
    static const Stored& Pass(const Stored& stored) { return stored; }
};

template <typename Target>
requires std::is_base_of_v<Object, Target>
struct KeptConstant<Target*> {
    using Stored = Ref<Target>;
    static bool Live(const Stored&) { return true; }
    static Target* Pass(const Stored& stored) { return stored.Get(); }
};

template <typename Target>
requires std::is_base_of_v<Object, Target>
struct KeptConstant<Target&> {
    using Stored = Ref<Target>;
    static bool Live(const Stored& stored) { return static_cast<bool>(stored); }
    static Target& Pass(const Stored& stored) { return *stored.Get(); }
};

}  // namespace ui_event_detail

// The listeners of a widget's event (a click, a new slider value). Operations of components are
// bound through weak references: a destroyed target is skipped.
template <typename... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    // Replaces every listener with this one.
    UiEvent& operator=(Listener listener) {
        listeners_.clear();
        AddListener(std::move(listener));
        return *this;
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // Listeners added or removed by a listener take part from the next call on.
    void Invoke(Args... args) const {
        const std::vector<Listener> current = listeners_;
        for (const Listener& listener : current) listener(args...);
    }

    // target.method(), ignoring the event's arguments.
    template <typename T, typename R>
    void Bind(std::type_identity_t<T>& target, R (T::*method)()) {
        AddListener([ref = Ref<T>(target), method](Args...) {
            if (T* live = ref.Get()) (live->*method)();
        });
    }

    // target.method(the event's arguments), e.g. a volume setter bound to a slider.
    template <typename T, typename R>
    requires(sizeof...(Args) > 0) void Bind(std::type_identity_t<T>& target, R (T::*method)(Args...)) {
        AddListener([ref = Ref<T>(target), method](Args... args) {
            if (T* live = ref.Get()) (live->*method)(args...);
        });
    }

    // target.method(constant), e.g. a choice button bound to its own index.
    template <typename T, typename R, typename Parameter, typename Value>
    void Bind(std::type_identity_t<T>& target, R (T::*method)(Parameter), Value&& constant) {
        using Kept = ui_event_detail::KeptConstant<Parameter>;
        AddListener([ref = Ref<T>(target), method,
                     kept = typename Kept::Stored(std::forward<Value>(constant))](Args...) {
            T* live = ref.Get();
            if (live && Kept::Live(kept)) (live->*method)(Kept::Pass(kept));
        });
    }

private:
    std::vector<Listener> listeners_;
};
