#pragma once

#include "framework/FileIdentity.h"

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

class qnNode;
class HwDictionary;
namespace framework {
class FolderItem;
} // namespace framework

// The document a canvas shows: the tessel tree under the invisible root, the selection, the
// file it was read from or saved to, its properties (title, author), and whether it is being
// read or closed to be read again.
class qnCanvasDocument {
public:
    using TesselPtr = std::shared_ptr<qnNode>;
    // What the last open spent, in milliseconds: reading and parsing the file, building the
    // tessels with their layout, and the stage and first frame (measured by bench/).
    struct OpenPhases {
        qint64 readMs = 0;
        qint64 buildMs = 0;
        qint64 frameMs = 0;
    };

    const TesselPtr& Root() const { return _root; }
    void SetRoot(TesselPtr root) { _root = std::move(root); }

    // The selected tessels in the order they were selected.
    const std::vector<TesselPtr>& Selection() const { return _selection; }
    void SetSelection(std::vector<TesselPtr> tessels) {
        _selection = std::move(tessels);
        _selected.clear();
        for (const TesselPtr& t : _selection)
            _selected.insert(t.get());
    }
    bool IsSelected(const TesselPtr& tessel) const { return _selected.count(tessel.get()) > 0; }
    // Adds tessel at the end of the selection; False when it is nil or selected already.
    bool Select(const TesselPtr& tessel) {
        if (!tessel || !_selected.insert(tessel.get()).second)
            return false;
        _selection.push_back(tessel);
        return true;
    }
    // Takes tessel out of the selection; False when it was not in it.
    bool Deselect(const TesselPtr& tessel) {
        if (!tessel || _selected.erase(tessel.get()) == 0)
            return false;
        _selection.erase(std::find(_selection.begin(), _selection.end(), tessel));
        return true;
    }
    void ClearSelection() {
        _selection.clear();
        _selected.clear();
    }

    // The document's file, nil while it has none.
    const std::shared_ptr<framework::FolderItem>& File() const { return _file; }
    // A file set anew has no stamp until one is given.
    void SetFile(std::shared_ptr<framework::FolderItem> file) {
        _file = std::move(file);
        _fileStamp = {};
    }
    // The file as it was when it was read or last written, to ask before a save writes over a
    // file that another program changed since; one that does not exist stands for nothing known.
    const framework::FileStamp& FileStamp() const { return _fileStamp; }
    void SetFileStamp(const framework::FileStamp& stamp) { _fileStamp = stamp; }
    // The document's properties ("title", "author").
    const std::shared_ptr<HwDictionary>& Props() const { return _props; }
    void SetProps(std::shared_ptr<HwDictionary> props) { _props = std::move(props); }

    // True while the body of a document is read into the tree.
    bool IsLoading() const { return _isLoading; }
    void SetLoading(bool loading) { _isLoading = loading; }
    // True when the window closes to open its file again, without the save question.
    bool IsReverting() const { return _isReverting; }
    void SetReverting(bool reverting) { _isReverting = reverting; }

    const OpenPhases& LastOpenPhases() const { return _lastOpenPhases; }
    void SetLastOpenPhases(const OpenPhases& phases) { _lastOpenPhases = phases; }
    // Why the last open answered that the file holds no document it can read, for the user.
    const QString& LastRefusal() const { return _lastRefusal; }
    void SetLastRefusal(QString reason) { _lastRefusal = std::move(reason); }

private:
    TesselPtr _root;
    std::vector<TesselPtr> _selection;
    // The same tessels, for a look-up that does not read the whole selection (a paste of
    // thousands selects each of them).
    std::unordered_set<const qnNode*> _selected;
    std::shared_ptr<framework::FolderItem> _file;
    framework::FileStamp _fileStamp;
    std::shared_ptr<HwDictionary> _props;
    bool _isLoading = false;
    bool _isReverting = false;
    OpenPhases _lastOpenPhases;
    QString _lastRefusal;
};
