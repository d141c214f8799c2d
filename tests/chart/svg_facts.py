#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Reads an SVG chart with a real XML parser and prints what the tests check,
one tab-separated record per line:
  svg    version width height tag-of-first-child text-of-document-title
  band   id class x y width height fill title label   (in document order)
  line   id x1 y1 x2 y2 stroke                        (lines with an id)
"""
import sys
import xml.etree.ElementTree as ET

SVG = "{http://www.w3.org/2000/svg}"


def local(tag):
    return tag[len(SVG):] if tag.startswith(SVG) else "?" + tag


def main(path):
    root = ET.parse(path).getroot()
    if root.tag != SVG + "svg":
        sys.exit("not an SVG document: " + root.tag)
    first = root[0]
    title = root.find(SVG + "title")
    print("\t".join(["svg", root.get("version", ""), root.get("width", ""), root.get("height", ""),
                     local(first.tag), "" if title is None else (title.text or "")]))
    for group in root.iter(SVG + "g"):
        classes = group.get("class", "").split()
        if "band" not in classes:
            continue
        band_title = group.find(SVG + "title")
        rect = group.find(SVG + "rect")
        label = group.find(SVG + "text")
        print("\t".join(["band", group.get("id", ""), " ".join(classes),
                         rect.get("x"), rect.get("y"), rect.get("width"), rect.get("height"), rect.get("fill"),
                         "" if band_title is None else (band_title.text or ""),
                         "" if label is None else (label.text or "")]))
    for line in root.iter(SVG + "line"):
        if line.get("id"):
            print("\t".join(["line", line.get("id"), line.get("x1"), line.get("y1"), line.get("x2"),
                             line.get("y2"), line.get("stroke")]))


if __name__ == "__main__":
    main(sys.argv[1])
