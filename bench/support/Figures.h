#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace tarvex::bench {

/// The figures of one benchmark. Each is printed on a line of its own as soon as it is known.
class Figures {
public:
    void atMost(const QString& name, double measured, double limit, const QString& unit = {});
    void atLeast(const QString& name, double measured, double limit, const QString& unit = {});
    /// A figure without a limit, which helps to read the others. \a remark stands where a limit would.
    void note(const QString& name, double measured, const QString& unit = {}, const QString& remark = {});

    /// For main() to return: not 0 once a figure was missed.
    int exitCode() const;

private:
    void judge(const QString& name, const QString& measured, const QString& limit, bool met);

    bool m_missed = false;
};

/// How long each of several runs of the same work took.
class Timings {
public:
    /// Runs \a work once to warm the caches, and then \a runs times against the clock.
    static Timings of(int runs, const std::function<void()>& work);

    /// Times one more run. Two pieces of work that are to be compared take turns, so that they meet the same load.
    void time(const std::function<void()>& work);
    void add(double milliseconds);

    // In milliseconds. Without any run these are NaN, which meets no limit.
    double minimum() const { return percentile(0); }
    double median() const { return percentile(50); }
    double percentile(int percent) const;

private:
    QList<double> m_sorted;
};

} // namespace tarvex::bench
