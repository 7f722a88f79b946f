/*
 * Prints benchmark figures in aligned columns and keeps the timings they are drawn from. Figures
 * with a limit go through judge(), which prints the verdict and sets the flag that exitCode()
 * reads, while note() prints without touching it. Timings holds its runs in ascending order, so a
 * percentile is a plain lookup.
 */
#include "support/Figures.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace tarvex::bench {

namespace {

// Pads the number so that decimal points line up: 3.5 becomes "3.50" with five blanks before it.
QString amount(double value, const QString& unit)
{
    return QString::number(value, 'f', 2).rightJustified(9) + u' ' + unit;
}

void print(const QString& verdict, const QString& name, const QString& measured, const QString& limit)
{
    QTextStream(stdout) << verdict.leftJustified(8) << name.leftJustified(60) << measured.leftJustified(18) << limit
                        << Qt::endl;
}

} // namespace

void Figures::atMost(const QString& name, double measured, double limit, const QString& unit)
{
    judge(name, amount(measured, unit), "at most " + amount(limit, unit), measured <= limit);
}

void Figures::atLeast(const QString& name, double measured, double limit, const QString& unit)
{
    // "at least" is as long as "at most " with its blank, so the limits of both kinds share a
    // column.
    judge(name, amount(measured, unit), "at least" + amount(limit, unit), measured >= limit);
}

void Figures::note(const QString& name, double measured, const QString& unit, const QString& remark)
{
    print({}, name, amount(measured, unit), remark);
}

int Figures::exitCode() const
{
    return m_missed ? EXIT_FAILURE : EXIT_SUCCESS;
}

void Figures::judge(const QString& name, const QString& measured, const QString& limit, bool met)
{
    print(met ? "ok" : "MISSED", name, measured, limit);
    // Once set, the flag stays set, whatever later figures do.
    m_missed = m_missed || !met;
}

Timings Timings::of(int runs, const std::function<void()>& work)
{
    work();
    Timings timings;
    for (int run = 0; run < runs; ++run)
        timings.time(work);
    return timings;
}

void Timings::time(const std::function<void()>& work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    add(static_cast<double>(timer.nsecsElapsed()) / 1e6);
}

void Timings::add(double milliseconds)
{
    // Inserting at the sorted place keeps the order that percentile() relies on.
    m_sorted.insert(std::upper_bound(m_sorted.cbegin(), m_sorted.cend(), milliseconds), milliseconds);
}

double Timings::percentile(int percent) const
{
    // The index is rounded down: of 25 runs the median is number 12 counted from 0, and of 4 runs
    // it is number 1, the lower of the middle two. An empty list has no such index and yields the
    // NaN.
    return m_sorted.value((m_sorted.size() - 1) * percent / 100, std::numeric_limits<double>::quiet_NaN());
}

} // namespace tarvex::bench
