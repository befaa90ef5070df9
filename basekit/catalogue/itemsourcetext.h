#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

class AUTH_INF;

// Writes the statements that rebuild a catalogue item in a variable, with its
// user-visible texts wrapped in translation calls of one context.
class ItemSourceText
{
public:
    ItemSourceText(QString context, QString variable);

    QString write(const AUTH_INF &item) const;

    static bool isIdentifier(const QString &text);

private:
    static QString literal(const QString &text);
    static QString extraValue(const QVariant &value);
    QString translated(const QString &text) const;
    void appendList(QStringList &lines, const QString &opening, const QStringList &elements) const;
    void appendForm(QStringList &lines, const QString &opening, const QStringList &form) const;

    QString m_context;
    QString m_variable;
};
