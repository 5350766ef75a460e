// Keeps the common library a real archive while its subsystem folders fill up.
namespace nrvsw {
void CommonLibraryAnchor() {}
}  // namespace nrvsw
