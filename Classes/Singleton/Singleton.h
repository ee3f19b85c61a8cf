#pragma once
#include <cassert>

// A lazily created, process-wide instance. The instance is never destroyed while the game
// runs, so m_pInstance is never cleared; constructing a second one is a programming error.
template <class T>
class Singleton {
public:
    static T* getInstance() {
        if (!m_pInstance) {
            m_pInstance = new T();
        }
        return m_pInstance;
    }

    virtual ~Singleton() {}

protected:
    Singleton() { assert(!m_pInstance); }

    static T* m_pInstance;
};

template <class T>
T* Singleton<T>::m_pInstance = nullptr;
