#!/usr/bin/env python3
"""Writes the shipped templates of Resources/Templates once; the documents are committed, this
is no build step. Each is an ordinary document of the program's own format whose shapes and
stage pictures all ship in Resources."""
import os
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "Resources", "Templates")

STYLE = {
    1: ("Resources/Shapes/Rounded.box", "2", "", "18"),
    2: ("line", "2", "", "14"),
    3: ("line", "1", "", "12"),
}


def outline(text, level, x, y, children=(), box=None, note="", check="", status="", label="", number=""):
    """One tessel; box overrides the level's shape."""
    shape, line, colour, size = STYLE[min(level, 3)]
    attrs = [
        ("text", text), ("note", note), ("boxStyle", box or shape), ("lineSize", line),
        ("lineColor", colour or "80,80,80"), ("textFont", "IPAGothic"), ("textSize", size),
        ("textColor", "0,0,0"), ("boxWd", "0"), ("boxHt", "0"), ("numberType", number),
        ("labelColor", label), ("check", check), ("status", status), ("link", ""), ("isHidden", "0"),
        ("x", str(x)), ("y", str(y)), ("isHideChildren", "False"), ("lastLevel", str(level if children or level > 1 else 0)),
    ]
    head = "<outline " + " ".join(f"{k}={quoteattr(v)}" for k, v in attrs)
    if not children:
        return head + "/>\n"
    return head + ">\n" + "".join(children) + "</outline>\n"


def document(title, stage, width, height, tops):
    head = (f'<head version="0.568" system_os="MacOS" window_left="80" window_top="60" '
            f'window_width="{width + 16}" window_height="{height + 16}" window_fullscreen="0" '
            f'canvas_stageImg={quoteattr(stage)} canvas_stageMode="1" canvas_stageWd="{width}" '
            f'canvas_stageHt="{height}" canvas_isAutoScroll="True">\n'
            f'<settings title={quoteattr(title)} author=""/>\n</head>\n')
    return ('<?xml version="1.0" encoding="UTF-8"?>\n<opml version="1.0">\n' + head + "<body>\n" +
            "".join(tops) + "</body>\n</opml>\n")


def child(text, y, **kw):
    return outline(text, 2, 160, y, **kw)


def grandchild(text, y, **kw):
    return outline(text, 3, 140, y, **kw)


def brainstorm():
    ideas = [("アイデア 1", -120), ("アイデア 2", -40), ("アイデア 3", 40), ("アイデア 4", 120)]
    top = outline("テーマ", 1, 450, 300, [child(t, y) for t, y in ideas],
                  box="Resources/Shapes/Round-Orange.box",
                  note="中心にテーマを書き、思いついたことを枝に足していきます。")
    return document("ブレインストーミング", "Resources/StageThemes/Dots.pat.png", 900, 600, [top])


def project():
    tasks = [grandchild("要件をまとめる", -30, check="1"), grandchild("設計", 0, check="1"),
             grandchild("実装", 30, check="1")]
    top = outline("プロジェクト名", 1, 420, 340, [
        child("目的", -160, children=[grandchild("なぜやるのか", 0)]),
        child("作業", -60, children=tasks),
        child("日程", 60, children=[grandchild("開始日", -15, status="1"), grandchild("完了予定日", 15, status="1")]),
        child("メンバー", 160, children=[grandchild("担当者", 0)]),
    ], box="Resources/Shapes/Round-Blue.box")
    return document("プロジェクト計画", "Resources/StageThemes/Grid.pat.png", 1000, 700, [top])


def minutes():
    top = outline("会議名", 1, 420, 320, [
        child("日時・場所", -150),
        child("出席者", -75),
        child("議題", 0, children=[grandchild("議題 1", -15, number="1"), grandchild("議題 2", 15, number="1")]),
        child("決定事項", 75),
        child("宿題", 150, children=[grandchild("誰が・何を・いつまでに", 0, check="1")]),
    ], box="Resources/Shapes/Square-Gray.box")
    return document("議事録", "Resources/StageThemes/Lined.pat.png", 1000, 680, [top])


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, make in (("ブレインストーミング", brainstorm), ("プロジェクト計画", project), ("議事録", minutes)):
        with open(os.path.join(OUT, name + ".quor"), "w", encoding="utf-8") as f:
            f.write(make())


if __name__ == "__main__":
    main()
