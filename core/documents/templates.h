#pragma once

#include <QByteArray>
#include <QString>

#include <span>

// The files of templates/, which the program carries inside itself. A name is the file's name with
// its extension, in any letter case: "Titlu.rtf", "RegCasa.xls", "COD2016.pdf".

namespace zumiro {

/// False for a file that was not there when the program was built, as the legislation may be.
bool carriesTemplate(const QString& name);

/// Throws Error when the program does not carry it.
QByteArray templateBytes(const QString& name);

/// Writes the carried template as the file, replacing any.
void ExtrageModel(const QString& name, const QString& path);

/// A template of which the data folder holds a copy that the town hall may edit.
struct EditableTemplate {
    const char* name;
    /// An older edition's file, deleted when this one is first written.
    const char* supersedes = nullptr;
};

std::span<const EditableTemplate> editableTemplates();

/// Writes the editable templates that the folder lacks.
void VerificaModele(const QString& dataFolder);

/// Puts the carried template in place of the folder's copy. False, with nothing changed, when that
/// copy is missing or cannot be deleted because another program has it open.
bool restoreTemplate(const QString& dataFolder, const QString& name);

} // namespace zumiro
