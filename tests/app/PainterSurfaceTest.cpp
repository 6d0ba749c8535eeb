// The drawing surface on a picture or a page: straight lines in one weight
// wherever they fall, round markers on pictures scaled unevenly, and printed
// line widths in millimetres.
#include <QImage>
#include <QPainter>
#include <QTest>

#include "app/PainterSurface.h"

namespace brookpass {

namespace {

constexpr double InchesPerMetre = 1 / 0.0254;

QImage White(int width, int height, double dpi = 96) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(qRound(dpi * InchesPerMetre));
    image.setDotsPerMeterY(qRound(dpi * InchesPerMetre));
    return image;
}

// The rows of column x that are not white, top to bottom.
QList<int> InkedRows(const QImage& image, int x) {
    QList<int> rows;
    for (int y = 0; y < image.height(); ++y) {
        if (image.pixel(x, y) != qRgb(255, 255, 255)) {
            rows.append(y);
        }
    }
    return rows;
}

}  // namespace

class PainterSurfaceTest : public QObject {
    Q_OBJECT
  private slots:
    // Grid lines mapped to fractional pixels: each is one row of full black,
    // never two rows of grey.
    void straightLinesHaveOneWeightWherever() {
        QImage image = White(333, 333);
        {
            QPainter painter(&image);
            PainterSurface surface(painter, QRectF(image.rect()), 1000);
            surface.SetLineWidth(1);
            for (double y : {100.0, 301.0, 502.0, 703.0, 904.0}) {
                surface.Line(100, y, 900, y);
            }
        }
        const QList<int> rows = InkedRows(image, 150);
        QCOMPARE(rows.size(), 5);
        for (int y : rows) {
            QCOMPARE(image.pixel(150, y), qRgb(0, 0, 0));
        }
    }

    // A marker 20 units across on a picture twice as wide as it is high is
    // as high as it is wide.
    void markersAreRound() {
        QImage image = White(800, 400);
        {
            QPainter painter(&image);
            PainterSurface surface(painter, QRectF(image.rect()), 1000);
            surface.FilledCircle(500, 500, 20, colours::PureBlue);
        }
        QRect blue;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) == qRgb(0, 0, 255)) {
                    blue |= QRect(x, y, 1, 1);
                }
            }
        }
        QVERIFY(blue.width() >= 14);  // 16 pixels across, less the blended edge
        QVERIFY(qAbs(blue.width() - blue.height()) <= 1);
        QVERIFY(qAbs(blue.center().x() - 400) <= 1);
        QVERIFY(qAbs(blue.center().y() - 200) <= 1);
    }

    // On a page of 600 dots per inch a line of 0.5 mm is some 12 dots
    // thick and one of 0.1 mm 2 to 4 with its blended edges, whatever the
    // page's size in units.
    void pageLinesAreWeighedInMillimetres() {
        QImage page = White(600, 600, 600);
        {
            QPainter painter(&page);
            PainterSurface surface(painter, QRectF(page.rect()), 2000,
                                   PainterSurface::LineUnit::Millimetre);
            surface.SetLineWidth(0.5);
            surface.Line(100, 500, 900, 500);
            surface.SetLineWidth(0.1);
            surface.Line(100, 1500, 900, 1500);
        }
        const QList<int> rows = InkedRows(page, 300);
        const int heavy =
            int(std::count_if(rows.begin(), rows.end(), [](int y) { return y < 300; }));
        const int light = int(rows.size()) - heavy;
        QVERIFY2(heavy >= 11 && heavy <= 14, qPrintable(QString::number(heavy)));
        QVERIFY2(light >= 2 && light <= 4, qPrintable(QString::number(light)));
    }
};

}  // namespace brookpass

QTEST_MAIN(brookpass::PainterSurfaceTest)
#include "PainterSurfaceTest.moc"
