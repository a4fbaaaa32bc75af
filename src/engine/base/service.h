// The base of an object that the application owns and that everything above it may reach, such as the local store.
#pragma once

#include <stdexcept>

namespace mirelo {

// One T exists at a time; it can be reached from its construction to its destruction.
template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Instance() {
        if (!current) throw std::logic_error("a service was used outside its lifetime");
        return static_cast<T&>(*current);
    }
    static bool Exists() { return current != nullptr; }

protected:
    Service() {
        if (current) throw std::logic_error("a service was created twice");
        current = this;
    }
    ~Service() { current = nullptr; }

private:
    static inline Service* current = nullptr;
};

}  // namespace mirelo
