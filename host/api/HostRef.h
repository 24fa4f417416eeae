// Value wrappers for host objects, host error codes and the host's failure exception.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#define TESSALY_HOST_API __attribute__((visibility("default")))

namespace tessaly::host {

// Answers of operations that the host calls on plug-in objects.
constexpr int32_t S_OK_CODE = 0;
constexpr int32_t E_UNEXPECTED_CODE = static_cast<int32_t>(0x8000FFFF);
constexpr int32_t E_NOTIMPL_CODE = static_cast<int32_t>(0x80004001);

// A failed host call. Carries the host's own description.
class TESSALY_HOST_API HostError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reference-counted holder of a host interface. Empty means "not available": test with
// `Empty()` (or `if (ref)`) before use; calling through an empty wrapper raises HostError
// rather than crashing.
template <class T>
class HostRef {
public:
    HostRef() = default;
    HostRef(std::nullptr_t) {}
    HostRef(std::shared_ptr<T> object) : FObject(std::move(object)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    HostRef(const HostRef<U>& other) : FObject(other.Shared()) {}

    bool Empty() const { return !FObject; }
    explicit operator bool() const { return static_cast<bool>(FObject); }

    T* operator->() const {
        if (!FObject) throw HostError("Access to a host interface that is not available");
        return FObject.get();
    }
    T& operator*() const { return *operator->(); }
    T* Get() const { return FObject.get(); }
    const std::shared_ptr<T>& Shared() const { return FObject; }
    void Reset() { FObject.reset(); }

    // Asks the object for another of its interfaces; empty when it does not offer it.
    template <class U>
    HostRef<U> As() const {
        return HostRef<U>(std::dynamic_pointer_cast<U>(FObject));
    }

    // Same object, whatever interface it is held through.
    template <class U>
    bool SameObject(const HostRef<U>& other) const {
        const void* a = FObject ? dynamic_cast<const void*>(FObject.get()) : nullptr;
        const void* b = other.Get() ? dynamic_cast<const void*>(other.Get()) : nullptr;
        return a == b;
    }

private:
    std::shared_ptr<T> FObject;
};

template <class T, class... Args>
HostRef<T> MakeHostRef(Args&&... args) {
    return HostRef<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

// Every interface derives from this so that any object can be asked for another interface.
class TESSALY_HOST_API IUnknownInterface {
public:
    virtual ~IUnknownInterface() = default;
};

}  // namespace tessaly::host
