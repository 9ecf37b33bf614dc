// The managers are singletons made on first use and kept for the whole process.
#pragma once

template <class T>
class BaseClass {
public:
    static T& GetInstrance() {
        static T* instrance = new T();  // never destroyed: managers outlive every scene
        return *instrance;
    }

protected:
    BaseClass() = default;
};
