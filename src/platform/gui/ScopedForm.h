// A window made for one command: while the command runs, the form's global
// pointer names it; when the scope ends, the pointer is cleared and the window
// destroyed, whichever way the command leaves.
#pragma once

#include <memory>
#include <utility>

template<typename T> class ScopedForm
{
public:
    template<typename... Args>
    explicit ScopedForm(T *&global, Args &&...args)
        : m_global(global)
        , m_form(std::make_unique<T>(std::forward<Args>(args)...))
    {
        m_global = m_form.get();
    }
    ~ScopedForm() { m_global = nullptr; }
    ScopedForm(const ScopedForm &) = delete;
    ScopedForm &operator=(const ScopedForm &) = delete;

    T *get() const { return m_form.get(); }
    T *operator->() const { return m_form.get(); }
    T &operator*() const { return *m_form; }

private:
    T *&m_global;
    std::unique_ptr<T> m_form;
};
