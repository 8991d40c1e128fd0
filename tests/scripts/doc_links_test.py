#!/usr/bin/env python3
"""Every relative link of README.md and of docs/*.md names a file that exists.

    doc_links_test.py <source tree>

First the checker is run over a small tree of its own, a table of documents
each with the links it must find broken; then over the real documents.
Links with a scheme (https:, mailto:) and links to a place in the same
document (#...) are not followed; the part after # of a link to another
file is left unchecked. Code (fenced blocks and `spans`) holds no links.
"""
import os
import re
import sys
import tempfile
import urllib.parse

FENCE = re.compile(r"^ {0,3}(```|~~~)")
CODE_SPAN = re.compile(r"(`+)(?:(?!\1).)+?\1")
INLINE_LINK = re.compile(r"!?\[(?:[^\[\]]|\[[^\]]*\])*\]\(\s*(<[^>]*>|[^\s)]+)(?:\s+\"[^\"]*\")?\s*\)")
REFERENCE = re.compile(r"^ {0,3}\[[^\]]+\]:\s*(<[^>]*>|\S+)")
HTML_LINK = re.compile(r"<(?:a|img)\b[^>]*?\b(?:href|src)=\"([^\"]+)\"")
SCHEME = re.compile(r"^[A-Za-z][A-Za-z0-9+.-]*:")


def links(text):
    """(line number, target) of each link outside code, in order."""
    found = []
    in_fence = None
    for number, line in enumerate(text.split("\n"), 1):
        fence = FENCE.match(line)
        if fence:
            if in_fence is None:
                in_fence = fence.group(1)
            elif fence.group(1) == in_fence:
                in_fence = None
            continue
        if in_fence is not None:
            continue
        line = CODE_SPAN.sub("", line)
        for pattern in (INLINE_LINK, REFERENCE, HTML_LINK):
            found += [(number, m.group(1).strip("<>")) for m in pattern.finditer(line)]
    return found


def broken(document, root):
    """(line number, target) of each relative link of the document whose file
    is not there; a link starting with / is read from the root."""
    with open(document, encoding="utf-8") as f:
        text = f.read()
    faults = []
    for number, target in links(text):
        if SCHEME.match(target) or target.startswith("#") or target.startswith("//"):
            continue
        path = urllib.parse.unquote(target.split("#", 1)[0].split("?", 1)[0])
        base = root if path.startswith("/") else os.path.dirname(document)
        if not os.path.exists(os.path.join(base, path.lstrip("/"))):
            faults.append((number, target))
    return faults


# The checker's own tree: these files exist, and each case is a document
# (at the path given) with the targets it must report, in order.
TREE = ["README.md", "docs/web.md", "docs/web_example.png", "examples/வலைச்செயலி/முதன்மை.கொவுரை",
        "docs/a file.md"]
CASES = [
    ("a link and a picture that exist", "README.md",
     "See [the web road](docs/web.md) and ![it](docs/web_example.png).\n", []),
    ("a link to a file that is not there", "README.md",
     "See [the driver](docs/driver.md).\n", ["docs/driver.md"]),
    ("a picture that is not there", "README.md",
     "![the page](docs/page.png)\n", ["docs/page.png"]),
    ("a place in a file is not checked, the file is", "README.md",
     "[a](docs/web.md#fonts) [b](docs/fonts.md#fonts) [c](#layout)\n", ["docs/fonts.md#fonts"]),
    ("links in code are not links", "README.md",
     "```sh\n[x](missing.md)\n```\nand `[y](missing.md)` too\n", []),
    ("after a fence closes links count again", "README.md",
     "```\ncode\n```\n[x](gone.md)\n", ["gone.md"]),
    ("addresses with a scheme are not followed", "README.md",
     "[a](https://example.org/x.md) [b](mailto:a@b.c) <http://127.0.0.1:6931/>\n", []),
    ("a name in Tamil, and a space written %20", "README.md",
     "[a](examples/வலைச்செயலி/முதன்மை.கொவுரை) [b](docs/a%20file.md) [c](examples/வலைச்செயலி/இல்லை.கொவுரை)\n",
     ["examples/வலைச்செயலி/இல்லை.கொவுரை"]),
    ("a folder is a file that exists", "README.md", "[examples](examples/)\n", []),
    ("links of a document in docs/ are read from docs/", "docs/web.md",
     "[back](../README.md) [picture](web_example.png) [wrong](docs/web_example.png)\n",
     ["docs/web_example.png"]),
    ("a link from the root", "docs/web.md", "[r](/README.md) [s](/docs/nothing.md)\n", ["/docs/nothing.md"]),
    ("reference links and HTML", "README.md",
     "[x][1]\n\n[1]: docs/gone.md\n<img src=\"docs/web_example.png\"> <a href=\"docs/none.md\">n</a>\n",
     ["docs/gone.md", "docs/none.md"]),
    ("a title after the target, and two links on a line", "README.md",
     "[a](docs/web.md \"the web\") then [b](lost.md)\n", ["lost.md"]),
]


def check_the_checker():
    failures = []
    with tempfile.TemporaryDirectory() as root:
        for name in TREE:
            os.makedirs(os.path.join(root, os.path.dirname(name)), exist_ok=True)
            open(os.path.join(root, name), "w").close()
        for title, where, text, expected in CASES:
            document = os.path.join(root, where)
            with open(document, "w", encoding="utf-8") as f:
                f.write(text)
            got = [target for _, target in broken(document, root)]
            if got != expected:
                failures.append(f"checker: {title}: reported {got}, expected {expected}")
            open(document, "w").close()
    return failures


def check_documents(root):
    documents = [os.path.join(root, "README.md")]
    docs = os.path.join(root, "docs")
    documents += sorted(os.path.join(docs, n) for n in os.listdir(docs) if n.endswith(".md"))
    failures = []
    with open(documents[0], encoding="utf-8") as f:
        if not links(f.read()):
            failures.append("README.md: no links found at all (the checker reads it wrong)")
    for document in documents:
        for number, target in broken(document, root):
            failures.append(f"{os.path.relpath(document, root)}:{number}: {target} names no file")
    return failures


def main():
    if len(sys.argv) != 2:
        print("usage: doc_links_test.py <source tree>", file=sys.stderr)
        return 2
    failures = check_the_checker() + check_documents(os.path.abspath(sys.argv[1]))
    for failure in failures:
        print(failure)
    print(f"{len(CASES)} checker cases; " + ("links broken" if failures else "every link names a file"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
