#pragma once

#include <string>
#include <utility>
#include <variant>

#include "convert/result.h"

namespace xuanhao {

// A stop asked for by the player (取消, Ctrl-C) or by whoever receives the
// work's output.
struct Cancelled {};

// How a long job ended: done with its value, failed (and why), or cancelled.
// Every job that a progress check can stop gives one, so that a stop is never
// mistaken for a failure or for a success with nothing in it.
template <typename T>
class [[nodiscard]] Outcome {
  public:
    Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    Outcome(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}
    Outcome(Cancelled) : state_(std::in_place_index<2>) {}
    // A result's value or its failure.
    Outcome(Result<T> result)
        : state_(result ? State(std::in_place_index<0>, std::move(*result))
                        : State(std::in_place_index<1>, Failure{result.Message()})) {}

    bool Done() const { return state_.index() == 0; }
    bool Failed() const { return state_.index() == 1; }
    bool WasCancelled() const { return state_.index() == 2; }
    explicit operator bool() const { return Done(); }

    // The value; only when Done().
    const T& Value() const& { return std::get<0>(state_); }
    T& Value() & { return std::get<0>(state_); }
    T&& Value() && { return std::get<0>(std::move(state_)); }
    const T* operator->() const { return &Value(); }
    T* operator->() { return &Value(); }
    const T& operator*() const& { return Value(); }
    T& operator*() & { return Value(); }

    // Why it failed; empty when it did not.
    const std::string& Message() const {
        static const std::string none;
        return Failed() ? std::get<1>(state_).message : none;
    }

  private:
    using State = std::variant<T, Failure, Cancelled>;
    State state_;
};

// Done, failed or cancelled, for work that yields nothing else.
template <>
class [[nodiscard]] Outcome<void> {
  public:
    Outcome() = default;
    Outcome(Failure failure) : state_(std::move(failure)) {}
    Outcome(Cancelled) : state_(Cancelled{}) {}
    Outcome(Result<void> result) {
        if (!result) state_ = Failure{result.Message()};
    }

    bool Done() const { return state_.index() == 0; }
    bool Failed() const { return state_.index() == 1; }
    bool WasCancelled() const { return state_.index() == 2; }
    explicit operator bool() const { return Done(); }
    const std::string& Message() const {
        static const std::string none;
        return Failed() ? std::get<1>(state_).message : none;
    }

  private:
    std::variant<std::monostate, Failure, Cancelled> state_;
};

}  // namespace xuanhao
