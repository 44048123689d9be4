#pragma once

#include <QList>

#include <algorithm>
#include <initializer_list>

// The steps one form's import takes of a list of steps, always in the order of their enum.
template <typename Step>
class ImportStepList {
public:
    ImportStepList(std::initializer_list<Step> steps) : m_steps(steps) { std::sort(m_steps.begin(), m_steps.end()); }

    // Takes an optional step.
    ImportStepList& take(Step step)
    {
        if (!m_steps.contains(step)) {
            m_steps.append(step);
            std::sort(m_steps.begin(), m_steps.end());
        }
        return *this;
    }
    // Leaves a step out.
    ImportStepList& without(Step step)
    {
        m_steps.removeAll(step);
        return *this;
    }

    bool has(Step step) const { return m_steps.contains(step); }
    const QList<Step>& steps() const { return m_steps; }

private:
    QList<Step> m_steps;
};
