#pragma once
// One run of the game's state, apart from the code: the launch makes one, and so does
// every test fixture, so each starts from the starting values without a hand reset.
// A class keeps what lasts for a run as a part of the session (a struct of its own,
// made with its starting values at the first use) instead of in statics:
//
//     struct Counters { int passed = 0; };
//     Session::Part<Counters>().passed++;
//
// Sessions nest: a new one is in effect until it goes, then the one before it is again.
// With none made, a session of the process answers (tools, the benchmarks). The parts
// are made and reached on the main thread.
#include <cstddef>
#include <memory>
#include <vector>

namespace hh {

class Session {
public:
    Session();
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    /// The part of type `T` of the session in effect, made at its first use.
    template <class T>
    static T& Part() {
        Session& session = Current();
        std::size_t slot = SlotOf<T>();
        if (slot < session.parts_.size() && session.parts_[slot])
            return static_cast<Held<T>&>(*session.parts_[slot]).value;
        auto made = std::make_unique<Held<T>>();  // may itself reach other parts
        T& value = made->value;
        if (slot >= session.parts_.size()) session.parts_.resize(slot + 1);
        session.parts_[slot] = std::move(made);
        return value;
    }

    /// The session in effect.
    static Session& Current();
    /// Whether a session was made (by the launch or a fixture), not only the process's.
    static bool AnyMade();

private:
    struct AnyPart {
        virtual ~AnyPart() = default;
    };
    template <class T>
    struct Held : AnyPart {
        T value{};
    };
    /// A number of its own for each kind of part, given at its first use.
    static std::size_t NextSlot();
    template <class T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }

    std::vector<std::unique_ptr<AnyPart>> parts_;
    Session* previous_ = nullptr;
    // The one pointer to the session in effect: everything else a run holds is in it.
    static inline Session* current_ = nullptr;
};

}  // namespace hh
