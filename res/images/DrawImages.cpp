// Draws the program's images: the button bitmaps, the icon and the pointing-hand cursor, as
// PNG files named by their resource numbers. The PNGs are kept in the tree; run this again
// after changing a drawing:
//   lumeqa_draw_images <directory>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cstdio>
#include <functional>

namespace {

const QString Song = QStringLiteral("AR PL UMing CN");

// A button bitmap: a 16 x 16 pictogram and the button's word, on a transparent ground.
constexpr int ButtonWidth = 80;
constexpr int ButtonHeight = 22;

QImage Blank(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage ButtonImage(const QString& word, const std::function<void(QPainter&)>& pictogram) {
    QImage image = Blank(ButtonWidth, ButtonHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.save();
    p.translate(4, 3);
    pictogram(p);
    p.restore();
    QFont font(Song);
    font.setPixelSize(14);
    p.setFont(font);
    p.setPen(QColor(32, 32, 32));
    p.drawText(QRect(24, 0, ButtonWidth - 26, ButtonHeight), Qt::AlignLeft | Qt::AlignVCenter,
               word);
    return image;
}

QPen Pen(QColor c, qreal width) {
    return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Pictograms, drawn in a 16 x 16 square.
void Clipboard(QPainter& p) {
    p.setPen(Pen(QColor(120, 80, 40), 1));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(2.5, 1.5, 11, 14), 1.5, 1.5);
    p.setPen(Pen(QColor(150, 150, 150), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 4.5, 7, 9));
    p.setPen(Pen(QColor(80, 80, 80), 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRoundedRect(QRectF(5.5, 0.5, 5, 3), 1, 1);
    p.setPen(Pen(QColor(60, 110, 200), 1));
    for (qreal y : {7.0, 9.0, 11.0})
        p.drawLine(QPointF(6, y), QPointF(10, y));
}

void Sheet(QPainter& p, QRectF r) {
    p.setPen(Pen(QColor(90, 110, 140), 1));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(Pen(QColor(60, 110, 200), 1));
    for (qreal y = r.top() + 2.5; y < r.bottom() - 1; y += 2)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void Sheets(QPainter& p) {
    Sheet(p, QRectF(1.5, 1.5, 9, 10));
    Sheet(p, QRectF(5.5, 4.5, 9, 10));
}

void Arrow(QPainter& p) {
    QPainterPath path;
    path.moveTo(1, 6);
    path.lineTo(9, 6);
    path.lineTo(9, 2);
    path.lineTo(15, 8);
    path.lineTo(9, 14);
    path.lineTo(9, 10);
    path.lineTo(1, 10);
    path.closeSubpath();
    QLinearGradient g(0, 2, 0, 14);
    g.setColorAt(0, QColor(110, 200, 90));
    g.setColorAt(1, QColor(40, 140, 40));
    p.setPen(Pen(QColor(30, 100, 30), 1));
    p.setBrush(g);
    p.drawPath(path);
}

void Disc(QPainter& p, QColor fill, QColor edge) {
    QLinearGradient g(0, 0, 0, 16);
    g.setColorAt(0, fill.lighter(130));
    g.setColorAt(1, fill);
    p.setPen(Pen(edge, 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(0.5, 0.5, 15, 15));
}

void Info(QPainter& p) {
    Disc(p, QColor(40, 100, 200), QColor(20, 60, 140));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(6.8, 3, 2.4, 2.4));
    p.drawRoundedRect(QRectF(6.9, 6.5, 2.2, 6.5), 0.8, 0.8);
}

void Check(QPainter& p) {
    p.setPen(Pen(QColor(30, 140, 50), 2.6));
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(2, 8.5);
    path.lineTo(6, 12.5);
    path.lineTo(14, 3.5);
    p.drawPath(path);
}

void Cross(QPainter& p) {
    p.setPen(Pen(QColor(200, 40, 40), 2.6));
    p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
}

void Minus(QPainter& p) {
    Disc(p, QColor(210, 60, 50), QColor(150, 30, 30));
    p.setPen(Pen(Qt::white, 2.2));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
}

void Plus(QPainter& p) {
    Disc(p, QColor(50, 160, 70), QColor(30, 110, 40));
    p.setPen(Pen(Qt::white, 2.2));
    p.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
    p.drawLine(QPointF(8, 4.5), QPointF(8, 11.5));
}

// The collapse button's images: a small chevron, pointing down while the option area is shown
// (the result box can grow down), up while it is hidden.
QImage Chevron(bool down) {
    QImage image = Blank(15, 7);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Pen(QColor(50, 50, 50), 1.6));
    QPainterPath path;
    if (down) {
        path.moveTo(3, 1.5);
        path.lineTo(7.5, 5.5);
        path.lineTo(12, 1.5);
    } else {
        path.moveTo(3, 5.5);
        path.lineTo(7.5, 1.5);
        path.lineTo(12, 5.5);
    }
    p.drawPath(path);
    return image;
}

// The program's icon: a reading over its character, on a rounded tile.
QImage Icon(int size) {
    QImage image = Blank(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(size / 256.0, size / 256.0);
    QLinearGradient g(0, 0, 0, 256);
    g.setColorAt(0, QColor(44, 150, 160));
    g.setColorAt(1, QColor(20, 90, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    QFont reading(Song);
    reading.setPixelSize(64);
    reading.setBold(true);
    p.setFont(reading);
    p.setPen(QColor(255, 222, 120));
    p.drawText(QRect(0, 18, 256, 76), Qt::AlignCenter, QString::fromUtf8("pīn"));
    QFont character(Song);
    character.setPixelSize(140);
    character.setBold(true);
    p.setFont(character);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 88, 256, 150), Qt::AlignCenter, QString::fromUtf8("拼"));
    return image;
}

// A pointing hand, the tip of the index finger at (5, 0).
QImage Hand() {
    QImage image = Blank(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath hand;
    hand.moveTo(3.5, 2.5);
    hand.arcTo(QRectF(3.5, 0.5, 4, 4), 180, -180);
    hand.lineTo(7.5, 11);
    hand.arcTo(QRectF(7.5, 9.5, 4, 4), 180, -180);
    hand.lineTo(11.5, 12);
    hand.arcTo(QRectF(11.5, 10.5, 4, 4), 180, -180);
    hand.lineTo(15.5, 13);
    hand.arcTo(QRectF(15.5, 11.5, 4, 4), 180, -180);
    hand.lineTo(19.5, 21);
    hand.cubicTo(19.5, 25, 17, 27.5, 13, 27.5);
    hand.lineTo(10, 27.5);
    hand.cubicTo(7, 27.5, 5, 25, 3, 21);
    hand.lineTo(0.8, 16.5);
    hand.cubicTo(0, 15, 1.5, 13.5, 3, 15);
    hand.lineTo(3.5, 15.5);
    hand.closeSubpath();
    p.setPen(Pen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.setPen(Pen(Qt::black, 0.8));
    for (qreal x : {7.5, 11.5, 15.5})
        p.drawLine(QPointF(x, 13.5), QPointF(x, 18));
    return image;
}

bool Save(const QDir& dir, int number, const QImage& image, const char* suffix = "") {
    const QString path = dir.filePath(QString::number(number) + QString::fromUtf8(suffix) + ".png");
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <directory>\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QDir dir(QString::fromLocal8Bit(argv[1]));
    if (!dir.mkpath(QStringLiteral(".")))
        return 1;
    bool ok = Save(dir, 128, Icon(256)) && Save(dir, 128, Icon(32), "-32") &&
              Save(dir, 129, ButtonImage(QString::fromUtf8("粘贴"), Clipboard)) &&
              Save(dir, 130, ButtonImage(QString::fromUtf8("复制"), Sheets)) &&
              Save(dir, 131, ButtonImage(QString::fromUtf8("转换"), Arrow)) &&
              Save(dir, 132, ButtonImage(QString::fromUtf8("关于"), Info)) &&
              Save(dir, 135, ButtonImage(QString::fromUtf8("确定"), Check)) &&
              Save(dir, 137, Hand()) &&
              Save(dir, 141, ButtonImage(QString::fromUtf8("退出"), Cross)) &&
              Save(dir, 145, ButtonImage(QString::fromUtf8("删除"), Minus)) &&
              Save(dir, 146, ButtonImage(QString::fromUtf8("添加"), Plus)) &&
              Save(dir, 149, Chevron(true)) && Save(dir, 150, Chevron(false));
    return ok ? 0 : 1;
}
