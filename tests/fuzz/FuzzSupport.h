#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>

// Shared set-up of the fuzz programs: one offscreen QApplication, the built Resources folder,
// a private settings folder, and no dialog that could wait for a click.
namespace fuzzsupport {

// Starts the application once; every LLVMFuzzerTestOneInput calls it first. The private
// folder then holds "input.png", a small shipped picture.
void Start();

QByteArray Bytes(const std::uint8_t* data, std::size_t size);
// The input read as UTF-8 text.
QString Text(const std::uint8_t* data, std::size_t size);

// Writes bytes to a file of that name in a private folder and returns its path; the same
// name is overwritten by the next input.
QString WriteFile(const QString& name, const QByteArray& bytes);

} // namespace fuzzsupport
