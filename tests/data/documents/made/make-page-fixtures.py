#!/usr/bin/python3
"""Makes the Word documents the page tests read (line spacing, notes, sections) with the
programs users make them with: python-docx and pandoc. Run from anywhere:
./make-page-fixtures.py; it writes beside itself. Needs pandoc and python3-docx (Debian
packages)."""

import os

HERE = os.path.dirname(os.path.abspath(__file__))


def python_docx_exact_spacing():
    """A first paragraph whose exact line spacing (7.7 pt) is smaller than its 11-point font,
    then paragraphs of exact 4 pt, at-least and double spacing."""
    import docx
    from docx.enum.text import WD_LINE_SPACING
    from docx.shared import Pt

    document = docx.Document()
    cases = (("Tightly spaced opening paragraph", WD_LINE_SPACING.EXACTLY, Pt(7.7)),
             ("Ordinary second paragraph", None, None),
             ("Squeezed third paragraph", WD_LINE_SPACING.EXACTLY, Pt(4)),
             ("Roomy fourth paragraph", WD_LINE_SPACING.AT_LEAST, Pt(30)),
             ("Doubled fifth paragraph", WD_LINE_SPACING.DOUBLE, None))
    for text, rule, height in cases:
        paragraph = document.add_paragraph(text + " with more words after its start.")
        if rule is not None:
            paragraph.paragraph_format.line_spacing_rule = rule
        if height is not None:
            paragraph.paragraph_format.line_spacing = height
    document.save(os.path.join(HERE, "pydocx_exact_spacing.docx"))


python_docx_exact_spacing()
