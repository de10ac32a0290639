#pragma once

#include <QObject>
#include <QString>

namespace korvex::test {

// A component with one published property of each plain kind; its writer of Count refuses
// negative numbers, as a consistency check would.
class TSampleComponent : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("korvex.default.Active", "true")
    Q_CLASSINFO("korvex.default.Shape", "ssCircle")

    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption NOTIFY CaptionChanged)
    Q_PROPERTY(bool Active READ Active WRITE SetActive NOTIFY ActiveChanged)
    Q_PROPERTY(
        korvex::test::TSampleComponent::TShape Shape READ Shape WRITE SetShape NOTIFY ShapeChanged)
    Q_PROPERTY(int Count READ Count WRITE SetCount NOTIFY CountChanged)
    Q_PROPERTY(QString Serial READ Serial CONSTANT)

public:
    enum TShape { ssCircle, ssSquare, ssTriangle, ssHexagon };
    Q_ENUM(TShape)

    explicit TSampleComponent(QObject *owner = nullptr);

    const QString &Caption() const { return FCaption; }
    void SetCaption(const QString &value);
    bool Active() const { return FActive; }
    void SetActive(bool value);
    TShape Shape() const { return FShape; }
    void SetShape(TShape value);
    int Count() const { return FCount; }
    // Raises EInvalidOperation for a negative value, which it does not take.
    void SetCount(int value);
    QString Serial() const { return QStringLiteral("S-0001"); }

Q_SIGNALS:
    void CaptionChanged();
    void ActiveChanged();
    void ShapeChanged();
    void CountChanged();

private:
    QString FCaption;
    bool FActive = true;
    TShape FShape = ssCircle;
    int FCount = 0;
};

} // namespace korvex::test
