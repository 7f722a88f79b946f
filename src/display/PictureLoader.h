#pragma once

#include <QImage>
#include <QUrl>

#include <functional>

namespace tarvex {

/// How a picture meets the box that it is shown in.
enum class Scaling {
    /// Wholly inside, centred.
    Fit,
    /// Covering the box, centred and cropped.
    Fill,
    Stretch,
};

struct PictureRequest {
    /// A stored file or an https address. An empty one fails.
    QUrl address;
    /// In design pixels. A picture with more pixels than this box needs on the screen is decoded smaller; without a
    /// box it keeps its size.
    QSizeF box;
    Scaling scaling = Scaling::Fit;
};

/// Fetches and decodes a picture away from the interface thread. \a done gets a null image when that fails. It never
/// runs before this returns, nor after \a owner has closed.
void loadPicture(const PictureRequest& request, QObject* owner, std::function<void(const QImage&)> done);

/// Where the picture that an answer names is found: offline the stored file, or nothing when that is missing; online
/// the data server. An empty path has no address.
QUrl answerPictureAddress(const QString& path);

} // namespace tarvex
