/*
 * Turns an address into a decoded image away from the calling thread. A local file is read and
 * decoded in one background task, while a server address first goes through a Transfer whose bytes
 * are then decoded in the same way. A failure ends as a null image passed to the callback.
 */
#include "display/PictureLoader.h"

#include "base/Background.h"
#include "base/Storage.h"
#include "display/Look.h"
#include "net/Transfer.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

namespace tarvex {

namespace {

QSize decodedSize(QSize natural, QSize box, Scaling scaling)
{
    if (box.isEmpty() || natural.isEmpty())
        return natural;
    const QSize needed =
        natural.scaled(box, scaling == Scaling::Fit ? Qt::KeepAspectRatio : Qt::KeepAspectRatioByExpanding);
    // Pictures are only ever made smaller: 4000 x 3000 fitted to 400 x 400 becomes 400 x 300,
    // while 200 x 150 stays as it is. A very flat picture could round to a height of 0, hence the
    // minimum of 1.
    return needed.width() < natural.width() ? needed.expandedTo({1, 1}) : natural;
}

QImage decode(QIODevice&& source, QSize box, Scaling scaling)
{
    if (!source.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&source);
    // Judges by the bytes rather than by a file's suffix, and the format check below depends on
    // that.
    reader.setDecideFormatFromContent(true);
    // An SVG could name other files to load.
    if (reader.format().startsWith("svg"))
        return {};
    if (const QSize size = decodedSize(reader.size(), box, scaling); size != reader.size()) {
        reader.setScaledSize(size);
        reader.setQuality(100);
    }
    QImage picture = reader.read();
    picture.convertTo(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    return picture;
}

/// The address with the current time appended, which keeps caches on the way from serving an old picture.
QUrl uncached(QUrl address)
{
    const QString stamp = "ts=" + QString::number(Clock::now().toMSecsSinceEpoch());
    address.setQuery(address.hasQuery() ? address.query(QUrl::FullyEncoded) + u'&' + stamp : stamp);
    return address;
}

} // namespace

void loadPicture(const PictureRequest& request, QObject* owner, std::function<void(const QImage&)> done)
{
    const QSize box = (request.box * Look::pixelScale()).toSize();
    const Scaling scaling = request.scaling;
    if (request.address.scheme() != Settings::protocol) {
        // The path is empty for an address that is not a local file. Even that failure goes
        // through the background, so that the callback runs after the return.
        const QString path = request.address.toLocalFile();
        runInBackground(
            owner, [=] { return path.isEmpty() ? QImage() : decode(QFile(path), box, scaling); }, std::move(done));
        return;
    }

    Transfer* transfer = Transfer::get(uncached(request.address), owner);
    QObject::connect(transfer, &Transfer::finished, owner, [=, done = std::move(done)](bool succeeded) {
        // The task owns the bytes that its QBuffer points at, and is mutable because the buffer
        // needs a non-const array.
        if (succeeded)
            runInBackground(
                owner, [=, bytes = transfer->takeBytes()]() mutable { return decode(QBuffer(&bytes), box, scaling); },
                done);
        else
            done(QImage());
    });
}

QUrl answerPictureAddress(const QString& path)
{
    if (path.isEmpty())
        return {};
    return Settings::offlineMode ? Storage::resolveLocal(path) : QUrl(Settings::serverUrl + u'/' + path);
}

} // namespace tarvex
