#pragma once

#include "base/Clock.h"

#include <QEasingCurve>

namespace tarvex {

/// Moves numeric properties of an object to new values, on the application's clock:
///
///     m_entry = Tween(row, 650ms).to("x", 0).easing(Ease::OutBack).delay(100ms).start([this] { showButtons(); });
///
/// It stops where it is, without its completion, when it is cancelled or when its target or its owner closes.
class Tween {
public:
    Tween(QObject* target, Duration duration);

    /// From the value that the property has when the delay is over.
    Tween& to(const char* property, double value);
    /// Linear unless this is called.
    Tween& easing(QEasingCurve::Type type);
    Tween& delay(Duration delay);
    Tween& ownedBy(QObject* owner);

    Timer start(Callback completed = {});

private:
    struct Track {
        const char* property;
        double to;
        std::optional<double> from;
    };

    /// True when the tween has reached its end.
    bool stepTo(Duration sinceStart);

    Live<> m_target;
    QObject* m_owner;
    Duration m_duration;
    Duration m_delay{};
    QEasingCurve m_easing;
    QList<Track> m_tracks;
};

/// The curves that the application moves by.
namespace Ease {
inline constexpr auto In = QEasingCurve::InCubic;
inline constexpr auto Out = QEasingCurve::OutCubic;
inline constexpr auto InOut = QEasingCurve::InOutCubic;
inline constexpr auto InBack = QEasingCurve::InBack;
inline constexpr auto OutBack = QEasingCurve::OutBack;
} // namespace Ease

} // namespace tarvex
