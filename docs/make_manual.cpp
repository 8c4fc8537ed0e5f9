// Turns the manual from Markdown into the PDF installed beside the program, and optionally into
// one PNG per page for a person to look at.
//
//   make_manual <manual.md> <out.pdf> --font <file> [--images <dir>]... [--preview <dir>]
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPdfWriter>
#include <cstdio>
#include <span>

#include "manual_document.h"
#include "support/file_io.h"

namespace {

// The Markdown is refused above 4 MiB, before it is read.
constexpr qint64 kMaxMarkdownBytes = 4 * 1024 * 1024;
constexpr qreal kMarginMm = 18;
constexpr int kPdfDotsPerInch = 300;
// Previews are drawn at 100 / 300, one third of the PDF's scale.
constexpr int kPreviewDotsPerInch = 100;

// The document's title is its first heading.
QString TitleOf(const QString& markdown) {
    // The first line that starts with "# " (a level-1 heading) gives the title; without one, the
    // title is "Kelvo".
    for (const QString& line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("# "))) return line.mid(2).trimmed();
    }
    return QStringLiteral("Kelvo");
}

// Returns the exit code, so callers can write return Fail(...).
int Fail(const QString& message) {
    std::fprintf(stderr, "make_manual: %s\n", qUtf8Printable(message));
    return 1;
}

bool ReadMarkdown(const QString& path, QString& text, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kMaxMarkdownBytes) {
        error = QStringLiteral("%1 is larger than %2 bytes").arg(path).arg(kMaxMarkdownBytes);
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

// The writer lays the document out, so it must outlive every drawing of the pages.
void RenderPdf(ManualDocument& document, const QString& title, QPdfWriter& writer) {
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("Kelvo"));
    // The resolution must be set before the layout, because LayOutForPages reads the device's dots
    // per inch to size pages and margins.
    writer.setResolution(kPdfDotsPerInch);
    // The sheet has no margins of its own; the document's root frame supplies them.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    document.LayOutForPages(writer, kMarginMm);
    QPainter painter(&writer);
    for (int page = 0; page < document.PageCount(); ++page) {
        // A new page is started between pages only, so the first page is the writer's initial one.
        if (page > 0) writer.newPage();
        document.DrawPage(painter, page);
    }
    painter.end();
}

// The pages drawn into pictures as laid out for the PDF, scaled down.
bool WritePreviews(ManualDocument& document, QDir folder) {
    if (!folder.mkpath(QStringLiteral("."))) return false;
    // Old page pictures are removed, so a shorter manual leaves no pages from an earlier run.
    for (const QString& old : folder.entryList({QStringLiteral("page-*.png")}, QDir::Files)) folder.remove(old);
    const QSizeF page = document.pageSize();
    // An A4 page of about 2480 x 3508 PDF dots becomes a picture of about 827 x 1169.
    const qreal scale = static_cast<qreal>(kPreviewDotsPerInch) / kPdfDotsPerInch;
    for (int index = 0; index < document.PageCount(); ++index) {
        QImage image((page * scale).toSize(), QImage::Format_RGB32);
        image.fill(Qt::white);
        // The density of the PDF's layout, so that point sizes come out the same.
        const int dotsPerMetre = qRound(kPdfDotsPerInch / 0.0254);
        image.setDotsPerMeterX(dotsPerMetre);
        image.setDotsPerMeterY(dotsPerMetre);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(scale, scale);
        document.DrawPage(painter, index);
        painter.end();
        // Names are zero-padded to two digits: index 0 gives page-01.png.
        if (!image.save(folder.filePath(QStringLiteral("page-%1.png").arg(index + 1, 2, 10, QLatin1Char('0'))))) {
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Runs during the build, where there is no display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("manual"), QStringLiteral("the manual in Markdown"));
    parser.addPositionalArgument(QStringLiteral("pdf"), QStringLiteral("the PDF to write"));
    parser.addOption({QStringLiteral("font"), QStringLiteral("a font file with CJK glyphs"), QStringLiteral("file")});
    parser.addOption(
        {QStringLiteral("images"), QStringLiteral("a folder of pictures (repeatable)"), QStringLiteral("dir")});
    parser.addOption({QStringLiteral("preview"), QStringLiteral("write page PNGs here"), QStringLiteral("dir")});
    parser.process(app);
    const QStringList args = parser.positionalArguments();
    // Exactly two positional arguments and --font are required.
    if (args.size() != 2 || !parser.isSet(QStringLiteral("font"))) {
        return Fail(
            QStringLiteral("usage: make_manual <manual.md> <out.pdf> --font <file> [--images <dir>]... "
                           "[--preview <dir>]"));
    }

    const int fontId = QFontDatabase::addApplicationFont(parser.value(QStringLiteral("font")));
    const QStringList families = QFontDatabase::applicationFontFamilies(fontId);
    // The font counts as loaded only if it has an id and at least one family.
    if (fontId < 0 || families.isEmpty()) {
        return Fail(QStringLiteral("cannot load the font %1").arg(parser.value(QStringLiteral("font"))));
    }
    QString markdown, error;
    if (!ReadMarkdown(args[0], markdown, error)) return Fail(error);

    QList<QDir> images;
    for (const QString& dir : parser.values(QStringLiteral("images"))) images.append(QDir(dir));
    // Without --images, the images folder beside the Markdown file is used.
    if (images.isEmpty()) images.append(QDir(QFileInfo(args[0]).dir().filePath(QStringLiteral("images"))));
    ManualDocument document(markdown, images, QFont(families.first(), 10));
    // The PDF is built in memory first, so a failed render never touches the output file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    RenderPdf(document, TitleOf(markdown), writer);
    const QByteArray pdf = buffer.data();
    // Missing pictures below are warnings only; their placeholders are already in the PDF.
    if (pdf.isEmpty() || document.PageCount() == 0) return Fail(QStringLiteral("no pages were produced"));
    for (const QString& name : document.MissingImages()) {
        std::fprintf(stderr, "make_manual: picture %s not found, a placeholder keeps its place\n",
                     qUtf8Printable(name));
    }
    try {
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(pdf.constData());
        kelvo::WriteFileAtomically(args[1].toStdString(), std::span(bytes, static_cast<std::size_t>(pdf.size())));
    } catch (const kelvo::FileError& e) {
        return Fail(QString::fromStdString(e.what()));
    }
    // The previews come after the PDF is written, so failing here still leaves the PDF in place.
    if (parser.isSet(QStringLiteral("preview")) &&
        !WritePreviews(document, QDir(parser.value(QStringLiteral("preview"))))) {
        return Fail(QStringLiteral("cannot write the page previews"));
    }
    // The writer is destroyed before the document, in reverse order of declaration, so the layout
    // must stop pointing at it first.
    document.documentLayout()->setPaintDevice(nullptr);
    return 0;
}
