<?xml version="1.0" encoding="UTF-8"?>
<!--
  Default report stylesheet: turns a Tessaly report document into one self-contained HTML page
  (inline CSS, no scripts, nothing fetched from elsewhere).

  Cell styles arrive in the report as "html_style" attributes such as "width:13.3%; text-align:centre]";
  they are applied with the closing "]" dropped and "centre" read as "center".
-->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
                xmlns:group="urn:tessaly:row-groups" exclude-result-prefixes="group">

  <xsl:param name="file_extension">html</xsl:param>

  <xsl:output method="html" encoding="UTF-8" indent="yes" doctype-system="about:legacy-compat"/>

  <!-- Sections sit only at the report's top level: the key's table is made without walking
       every row of the report. -->
  <xsl:key name="section-by-title" match="/report/section" use="title"/>

  <!-- The rows of a message table ("Error and Warning Type", "Affected footprint", "Description")
       with the same kind and text: identical messages of one file show as one row with their
       count and the packages they affect. While the report is transformed, the first row of each
       such group carries "group_size" (the XML written keeps every message as it was made and
       has no such mark), and group:rows() gives that row's group, so the page stays linear in its
       rows however large a group is (a key would not: each row it files is checked against every
       row filed under the same value). group:first-rows() gives a table's marked rows in order,
       without a test of each row for its mark. A report built for the page may hold only each
       group's first row in its table: group:rows() then gives the further rows, made outside the
       document, of which only the footprint cell (cell[2]) has a text. The first row of each group
       carries "message_kind" as well, its class as the message-kind template gives it, decided
       as the rows are marked. Such a table carries its messages counted by the kind its third
       cell's text starts with ("Fatal Error: ", "Error: ", "Warning: "), every row of a group
       counted: "fatal_error_count", "error_count", "warning_count", and all of them as
       "message_count". -->

  <xsl:variable name="file-section-prefix">Errors and Warnings for file "</xsl:variable>

  <xsl:template match="/report">
    <html lang="en">
      <head>
        <meta charset="UTF-8"/>
        <meta name="viewport" content="width=device-width, initial-scale=1"/>
        <title><xsl:value-of select="title"/></title>
        <style type="text/css">
          :root { --ink:#1f2933; --muted:#61707f; --line:#d9e0e7; --band:#f5f7fa; --accent:#1d5c8f;
                  --fatal:#8e1b1b; --fatal-bg:#fbe3e3; --error:#b3261e; --error-bg:#fdecea;
                  --warning:#8a5a00; --warning-bg:#fff4d6; --info:#2f5f8a; --info-bg:#e6f0fa;
                  --ok:#1e6b3a; --ok-bg:#e3f4e8; }
          * { box-sizing: border-box; }
          body { margin: 0; background: #eef1f5; color: var(--ink);
                 font: 14px/1.45 "Segoe UI", "Helvetica Neue", Arial, "Liberation Sans", sans-serif; }
          .page { max-width: 1180px; margin: 0 auto; padding: 28px 32px 40px; background: #fff;
                  min-height: 100vh; box-shadow: 0 0 0 1px var(--line); }
          header.report-head { border-bottom: 3px solid var(--accent); padding-bottom: 14px; margin-bottom: 18px; }
          header.report-head h1 { margin: 0 0 6px; font-size: 24px; font-weight: 600; color: var(--accent); }
          .meta { color: var(--muted); font-size: 13px; }
          .meta .item + .item::before { content: "\00B7"; margin: 0 8px; color: #a8b3bf; }
          .meta .label { color: var(--muted); }
          .meta .value { color: var(--ink); font-variant-numeric: tabular-nums; }
          .summary { display: flex; flex-wrap: wrap; gap: 10px; margin: 16px 0 4px; }
          .chip { border: 1px solid var(--line); border-radius: 6px; padding: 8px 14px; min-width: 120px;
                  background: var(--band); }
          .chip .n { display: block; font-size: 22px; font-weight: 600; font-variant-numeric: tabular-nums; }
          .chip .t { display: block; font-size: 12px; color: var(--muted); text-transform: uppercase;
                     letter-spacing: .04em; }
          .chip.fatal { background: var(--fatal-bg); border-color: #f0b8b8; color: var(--fatal); }
          .chip.error { background: var(--error-bg); border-color: #f3c2bd; color: var(--error); }
          .chip.warning { background: var(--warning-bg); border-color: #f0d98f; color: var(--warning); }
          .chip.fatal .t, .chip.error .t, .chip.warning .t { color: inherit; }
          .banner { margin: 14px 0 0; padding: 10px 14px; border-radius: 6px; font-weight: 600; }
          .banner.ok { background: var(--ok-bg); color: var(--ok); border: 1px solid #b9e0c4; }
          nav.contents { margin: 6px 0 0; padding: 0; }
          nav.contents ol { margin: 0; padding-left: 22px; }
          nav.contents li { margin: 2px 0; }
          a { color: var(--accent); text-decoration: none; }
          a:hover { text-decoration: underline; }
          section.report-section { margin-top: 26px; }
          section.report-section > h2 { font-size: 17px; font-weight: 600; margin: 0 0 10px; padding-bottom: 4px;
                                        border-bottom: 1px solid var(--line); overflow-wrap: anywhere; }
          h1.heading { font-size: 20px; margin: 18px 0 8px; }
          h2.heading { font-size: 16px; margin: 14px 0 6px; }
          table.report-table { width: 100%; border-collapse: collapse; margin: 8px 0 6px;
                               border: 1px solid var(--line); }
          table.report-table caption { text-align: left; font-weight: 600; padding: 4px 0 6px; }
          table.report-table th { background: #e8edf2; color: #33414e; text-align: left; font-weight: 600;
                                  font-size: 12.5px; padding: 7px 10px; border-bottom: 2px solid #c9d3dd;
                                  white-space: nowrap; }
          table.report-table td { padding: 6px 10px; border-top: 1px solid #e6ebf0; vertical-align: baseline;
                                  overflow-wrap: anywhere; }
          table.report-table tbody tr:nth-child(even) td { background: #fafbfc; }
          table.report-table td.rownum, table.report-table th.rownum { width: 3.2em; text-align: right;
                                  color: var(--muted); font-variant-numeric: tabular-nums; white-space: nowrap; }
          table.report-table td.number { text-align: right; font-variant-numeric: tabular-nums; }
          table.report-table tfoot td { font-weight: 600; border-top: 2px solid #c9d3dd; background: var(--band); }
          td.count { font-variant-numeric: tabular-nums; }
          table.messages td.count { text-align: right; white-space: nowrap; }
          td.count.zero { color: #9aa6b2; }
          td.count.fatal { color: var(--fatal); font-weight: 700; }
          td.count.error { color: var(--error); font-weight: 700; }
          td.count.warning { color: var(--warning); font-weight: 700; }
          tr.fatal td:first-child { box-shadow: inset 4px 0 0 var(--fatal); }
          tr.error td:first-child { box-shadow: inset 4px 0 0 var(--error); }
          tr.warning td:first-child { box-shadow: inset 4px 0 0 #d99a00; }
          tr.info td:first-child { box-shadow: inset 4px 0 0 #7fa6c9; }
          .badge { display: inline-block; padding: 1px 8px; border-radius: 10px; font-size: 12px; font-weight: 600;
                   white-space: nowrap; background: #eceff3; color: #3d4a57; }
          tr.fatal .badge { background: var(--fatal-bg); color: var(--fatal); }
          tr.error .badge { background: var(--error-bg); color: var(--error); }
          tr.warning .badge { background: var(--warning-bg); color: var(--warning); }
          tr.info .badge { background: var(--info-bg); color: var(--info); }
          .keep-blanks { white-space: pre; }
          .path { font-family: "Cascadia Mono", "DejaVu Sans Mono", Consolas, monospace; font-size: 12.5px; }
          .empty { color: var(--muted); font-style: italic; }
          .report-error { margin: 12px 0; padding: 10px 14px; border-left: 4px solid var(--error);
                          background: var(--error-bg); color: var(--error); }
          .frontmatter { margin: 6px 0; }
          .frontmatter .name { font-weight: 600; margin-right: 6px; }
          footer.report-foot { margin-top: 34px; padding-top: 10px; border-top: 1px solid var(--line);
                               color: var(--muted); font-size: 12px; }
          @media print { body { background: #fff; } .page { box-shadow: none; max-width: none; padding: 0; } }
        </style>
      </head>
      <body>
        <div class="page">
          <header class="report-head">
            <h1><xsl:value-of select="title"/></h1>
            <div class="meta">
              <xsl:if test="normalize-space(date)">
                <span class="item"><span class="label">Date </span><span class="value"><xsl:value-of select="date"/></span></span>
              </xsl:if>
              <xsl:if test="normalize-space(time)">
                <span class="item"><span class="label">Time </span><span class="value"><xsl:value-of select="time"/></span></span>
              </xsl:if>
              <xsl:if test="normalize-space(elapsed_time)">
                <span class="item"><span class="label">Elapsed </span>
                  <span class="value"><xsl:value-of select="normalize-space(elapsed_time)"/></span></span>
              </xsl:if>
              <xsl:for-each select="filename/file">
                <span class="item"><span class="label">Document </span><span class="value path"><xsl:value-of select="."/></span></span>
              </xsl:for-each>
            </div>
            <xsl:call-template name="summary"/>
          </header>
          <xsl:apply-templates select="*[not(self::title or self::resource_path or self::date or self::time
                                             or self::elapsed_time or self::filename)]"/>
          <footer class="report-foot">
            Generated by Tessaly
            <xsl:if test="normalize-space(date)">
              <xsl:text> on </xsl:text><xsl:value-of select="date"/>
              <xsl:text> at </xsl:text><xsl:value-of select="time"/>
            </xsl:if>
          </footer>
        </div>
      </body>
    </html>
  </xsl:template>

  <!-- Summary chips: the first table listing source files gives a count of files and the sum of
       each of its other columns. -->
  <xsl:template name="summary">
    <!-- Looked for where reports put their tables first: a search of the whole report visits
         every cell of every table. -->
    <xsl:variable name="files-in-sections"
                  select="(/report/section/table | /report/table)[columns/column[1]/text = 'Source file path'][1]"/>
    <xsl:variable name="files" select="$files-in-sections |
        (/report[not($files-in-sections)]//table[columns/column[1]/text = 'Source file path'])[1]"/>
    <xsl:if test="$files">
      <div class="summary">
        <div class="chip">
          <span class="n"><xsl:value-of select="count($files/row)"/></span>
          <span class="t">Files processed</span>
        </div>
        <xsl:for-each select="$files/columns/column[position() &gt; 1]">
          <xsl:variable name="pos" select="position() + 1"/>
          <xsl:variable name="total" select="sum($files/row/cell[$pos]/text)"/>
          <div>
            <xsl:attribute name="class">
              <xsl:text>chip</xsl:text>
              <xsl:if test="$total &gt; 0">
                <xsl:text> </xsl:text><xsl:call-template name="count-kind"><xsl:with-param name="heading" select="text"/></xsl:call-template>
              </xsl:if>
            </xsl:attribute>
            <span class="n"><xsl:value-of select="$total"/></span>
            <span class="t"><xsl:value-of select="text"/></span>
          </div>
        </xsl:for-each>
      </div>
      <xsl:if test="count($files/row) &gt; 0 and sum($files/row/cell[position() &gt; 1]/text) = 0">
        <div class="banner ok">No errors or warnings.</div>
      </xsl:if>
    </xsl:if>
  </xsl:template>

  <!-- "fatal", "error" or "warning" for a count column's heading. -->
  <xsl:template name="count-kind">
    <xsl:param name="heading"/>
    <xsl:variable name="h" select="translate($heading, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'abcdefghijklmnopqrstuvwxyz')"/>
    <xsl:choose>
      <xsl:when test="contains($h, 'fatal')">fatal</xsl:when>
      <xsl:when test="contains($h, 'error')">error</xsl:when>
      <xsl:when test="contains($h, 'warning')">warning</xsl:when>
    </xsl:choose>
  </xsl:template>

  <!-- ===== Sections and contents ===== -->

  <!-- Sections sit only at the report's top level, so a section's number counts its preceding
       siblings: the rows of the tables before it are never walked. -->
  <xsl:template match="section">
    <section class="report-section" id="section-{count(preceding-sibling::section) + 1}">
      <h2><xsl:value-of select="title"/></h2>
      <xsl:apply-templates select="*[not(self::title)]"/>
    </section>
  </xsl:template>

  <xsl:template match="contents">
    <nav class="contents">
      <ol>
        <xsl:for-each select="/report/section[not(contents)]">
          <li>
            <a href="#section-{count(preceding-sibling::section) + 1}"><xsl:value-of select="title"/></a>
            <xsl:if test="starts-with(title, $file-section-prefix)">
              <!-- A file's messages are the rows of its section's table, counted by kind as the
                   file table counts them (a message without a kind's prefix is a comment). The
                   transformation counts them as it marks the table's groups: a test of every row
                   here would cost about as much as writing the row. -->
              <xsl:variable name="fatal" select="sum(table/@fatal_error_count)"/>
              <xsl:variable name="errors" select="sum(table/@error_count)"/>
              <xsl:variable name="warnings" select="sum(table/@warning_count)"/>
              <span class="meta">
                <xsl:text> (</xsl:text>
                <xsl:call-template name="counted">
                  <xsl:with-param name="n" select="$fatal"/>
                  <xsl:with-param name="what">fatal error</xsl:with-param>
                </xsl:call-template>
                <xsl:call-template name="counted">
                  <xsl:with-param name="n" select="$errors"/>
                  <xsl:with-param name="what">error</xsl:with-param>
                  <xsl:with-param name="after" select="$fatal"/>
                </xsl:call-template>
                <xsl:call-template name="counted">
                  <xsl:with-param name="n" select="$warnings"/>
                  <xsl:with-param name="what">warning</xsl:with-param>
                  <xsl:with-param name="after" select="$fatal + $errors"/>
                </xsl:call-template>
                <xsl:call-template name="counted">
                  <xsl:with-param name="n" select="sum(table/@message_count) - $fatal - $errors - $warnings"/>
                  <xsl:with-param name="what">comment</xsl:with-param>
                  <xsl:with-param name="after" select="$fatal + $errors + $warnings"/>
                </xsl:call-template>
                <xsl:text>)</xsl:text>
              </span>
            </xsl:if>
          </li>
        </xsl:for-each>
      </ol>
    </nav>
  </xsl:template>

  <!-- "3 errors" when n is above 0, after a comma when counts came before it ("after" above 0). -->
  <xsl:template name="counted">
    <xsl:param name="n"/>
    <xsl:param name="what"/>
    <xsl:param name="after" select="0"/>
    <xsl:if test="$n &gt; 0">
      <xsl:if test="$after &gt; 0">, </xsl:if>
      <xsl:value-of select="$n"/><xsl:text> </xsl:text><xsl:value-of select="$what"/><xsl:if test="$n != 1">s</xsl:if>
    </xsl:if>
  </xsl:template>

  <!-- ===== Tables ===== -->

  <!-- The table's column headings go down to its rows and cells as a parameter: a step up and
       back down ("../../columns") walks every row of the table, once per cell. The pattern has
       one predicate: one with two is matched by evaluating it over the whole report. -->
  <xsl:template match="table[columns/column[1]/text = 'Error and Warning Type' and row[1]/@group_size]">
    <xsl:variable name="columns" select="columns/column"/>
    <xsl:variable name="first-row" select="row[1]"/>
    <!-- Columns as the batch report makes them: the kind's and the description's cells are
         written here as the cell template writes them, what it decides by their headings decided
         once for the table (each instruction costs about as much for every row). Any other
         headings go to the cell template. -->
    <xsl:variable name="plain" select="string($columns[1]/text) = 'Error and Warning Type'
        and not($columns[1]/text = 'Source file path') and not($columns[1]/@data_type = 'number')
        and not($columns[3]/@data_type = 'number')
        and not(string($columns[3]/text) = 'Source file path' or string($columns[3]/text) = 'Affected footprint'
                or string($columns[3]/text) = 'Error and Warning Type')"/>
    <!-- A column's cells nearly always share their first row's style: its CSS is worked out once
         a table, and a cell of the same style takes it as it stands. -->
    <xsl:variable name="kind-style" select="string($first-row/cell[1]/@html_style)"/>
    <xsl:variable name="kind-css">
      <xsl:call-template name="style-text"><xsl:with-param name="style" select="$kind-style"/></xsl:call-template>
    </xsl:variable>
    <xsl:variable name="description-style" select="string($first-row/cell[3]/@html_style)"/>
    <xsl:variable name="description-css">
      <xsl:call-template name="style-text"><xsl:with-param name="style" select="$description-style"/></xsl:call-template>
    </xsl:variable>
    <!-- Where every row's cells have the first row's styles and hold only texts (the
         transformation marks such a table "plain_rows"), group:rows-html() gives the table's rows
         whole, each as the rows below write it, its cells' styles as texts worked out once here:
         a text node copied into the page as it stands, not built and written a node at a time. It
         gives no node where it cannot (its first argument false, a table not so marked, a style
         that would need quoting), and the rows below are written. -->
    <xsl:variable name="same-cells" select="$plain and @plain_rows = 'true' and $first-row/cell[1]/@html_style
        and $first-row/cell[2]/@html_style and $first-row/cell[3]/@html_style"/>
    <xsl:variable name="rows-html" select="group:rows-html($same-cells, string($kind-css),
        substring-before(concat($first-row/cell[2]/@html_style, ']'), ']'), string($description-css))"/>
    <table class="report-table messages">
      <thead>
        <tr>
          <th class="rownum">#</th>
          <xsl:for-each select="$columns">
            <xsl:variable name="pos" select="position()"/>
            <th>
              <xsl:if test="$first-row/cell[$pos]/@html_style">
                <xsl:attribute name="style"><xsl:call-template name="css"><xsl:with-param name="style" select="$first-row/cell[$pos]/@html_style"/></xsl:call-template></xsl:attribute>
              </xsl:if>
              <xsl:apply-templates/>
              <!-- "Affected footprints": a row names every package of its group. -->
              <xsl:if test="$pos = 2">s</xsl:if>
            </th>
          </xsl:for-each>
          <th class="number">Count</th>
        </tr>
      </thead>
      <tbody>
        <xsl:choose>
          <xsl:when test="$rows-html">
            <xsl:copy-of select="$rows-html"/>
          </xsl:when>
          <xsl:otherwise>
            <xsl:for-each select="group:first-rows()">
              <!-- The transformation marks each row with the class the message-kind template gives it. -->
              <tr class="{@message_kind}">
                <td class="rownum"><xsl:value-of select="position()"/></td>
                <xsl:choose>
                  <xsl:when test="$plain">
                    <xsl:for-each select="cell[1]">
                      <td class="">
                        <xsl:choose>
                          <xsl:when test="@html_style = $kind-style"><xsl:attribute name="style"><xsl:value-of select="$kind-css"/></xsl:attribute></xsl:when>
                          <xsl:otherwise><xsl:call-template name="cell-style"/></xsl:otherwise>
                        </xsl:choose>
                        <span class="badge"><xsl:apply-templates/></span>
                      </td>
                    </xsl:for-each>
                  </xsl:when>
                  <xsl:otherwise>
                    <xsl:apply-templates select="cell[1]">
                      <xsl:with-param name="columns" select="$columns"/>
                    </xsl:apply-templates>
                  </xsl:otherwise>
                </xsl:choose>
                <td class="path">
                  <xsl:if test="cell[2]/@html_style">
                    <xsl:attribute name="style"><xsl:value-of select="substring-before(concat(cell[2]/@html_style, ']'), ']')"/></xsl:attribute>
                  </xsl:if>
                  <!-- The footprint cells hold their labels as text. The group's first row is this
                       one; the others follow, each after a comma (a test of position() for each
                       label costs more than the label). -->
                  <span class="keep-blanks"><xsl:value-of select="cell[2]"/></span>
                  <xsl:for-each select="group:rows()[position() &gt; 1]/cell[2]">, <span class="keep-blanks"><xsl:value-of select="."/></span></xsl:for-each>
                </td>
                <xsl:choose>
                  <xsl:when test="$plain">
                    <xsl:for-each select="cell[3]">
                      <td class="">
                        <xsl:choose>
                          <xsl:when test="@html_style = $description-style"><xsl:attribute name="style"><xsl:value-of select="$description-css"/></xsl:attribute></xsl:when>
                          <xsl:otherwise><xsl:call-template name="cell-style"/></xsl:otherwise>
                        </xsl:choose>
                        <xsl:apply-templates/>
                      </td>
                    </xsl:for-each>
                  </xsl:when>
                  <xsl:otherwise>
                    <xsl:apply-templates select="cell[3]">
                      <xsl:with-param name="columns" select="$columns"/>
                    </xsl:apply-templates>
                  </xsl:otherwise>
                </xsl:choose>
                <td class="number count"><xsl:value-of select="@group_size"/></td>
              </tr>
            </xsl:for-each>
          </xsl:otherwise>
        </xsl:choose>
        <!-- row[1]: the test stops at the first row instead of gathering every row. -->
        <xsl:if test="not(row[1])">
          <tr><td class="empty" colspan="{count($columns) + 2}">No entries.</td></tr>
        </xsl:if>
      </tbody>
    </table>
  </xsl:template>

  <xsl:template match="table">
    <xsl:variable name="span-title" select="columns/@use = 'title'"/>
    <xsl:variable name="columns" select="columns/column"/>
    <xsl:variable name="first-row" select="row[1]"/>
    <table class="report-table">
      <xsl:if test="not(@suppress_title = 'true') and normalize-space(title)">
        <caption><xsl:value-of select="title"/></caption>
      </xsl:if>
      <xsl:if test="columns/column or ($span-title and normalize-space(title))">
        <thead>
          <tr>
            <xsl:choose>
              <xsl:when test="$span-title and not(columns/column)">
                <th colspan="2"><xsl:value-of select="title"/></th>
              </xsl:when>
              <xsl:otherwise>
                <th class="rownum">#</th>
                <xsl:for-each select="columns/column">
                  <xsl:variable name="pos" select="position()"/>
                  <!-- A heading takes the width and alignment of its column's first cell. -->
                  <xsl:variable name="first-cell" select="$first-row/cell[$pos]"/>
                  <th>
                    <xsl:if test="@data_type = 'number'"><xsl:attribute name="class">number</xsl:attribute></xsl:if>
                    <xsl:if test="$first-cell/@html_style">
                      <xsl:attribute name="style"><xsl:call-template name="css"><xsl:with-param name="style" select="$first-cell/@html_style"/></xsl:call-template></xsl:attribute>
                    </xsl:if>
                    <xsl:apply-templates/>
                  </th>
                </xsl:for-each>
              </xsl:otherwise>
            </xsl:choose>
          </tr>
        </thead>
      </xsl:if>
      <tbody>
        <xsl:apply-templates select="row">
          <xsl:with-param name="columns" select="$columns"/>
        </xsl:apply-templates>
        <xsl:if test="not(row[1])">
          <tr><td class="empty" colspan="{count(columns/column) + 1}">No entries.</td></tr>
        </xsl:if>
      </tbody>
      <xsl:if test="@numeric_totals = 'true' and row">
        <xsl:variable name="table" select="."/>
        <tfoot>
          <tr>
            <td class="rownum"></td>
            <xsl:for-each select="columns/column">
              <xsl:variable name="pos" select="position()"/>
              <td class="number">
                <xsl:if test="@data_type = 'number'"><xsl:value-of select="sum($table/row/cell[$pos])"/></xsl:if>
                <xsl:if test="$pos = 1 and not(@data_type = 'number')">Total</xsl:if>
              </td>
            </xsl:for-each>
          </tr>
        </tfoot>
      </xsl:if>
    </table>
  </xsl:template>

  <xsl:template match="table/title | table/columns | table/type"/>

  <!-- A message row takes the kind of its message text's prefix ("Fatal Error: ", "Error: ",
       "Warning: "); other rows of a message table are comments. Each choice writes its own
       attribute: a computed text in a variable costs a result tree per row. -->
  <xsl:template match="row">
    <xsl:param name="columns" select="../columns/column"/>
    <tr>
      <xsl:call-template name="message-kind"><xsl:with-param name="columns" select="$columns"/></xsl:call-template>
      <xsl:if test="@html_style">
        <xsl:attribute name="style"><xsl:call-template name="css"><xsl:with-param name="style" select="@html_style"/></xsl:call-template></xsl:attribute>
      </xsl:if>
      <td class="rownum"><xsl:value-of select="position()"/></td>
      <xsl:apply-templates select="cell">
        <xsl:with-param name="columns" select="$columns"/>
      </xsl:apply-templates>
    </tr>
  </xsl:template>

  <!-- The class attribute of a message row (the context). -->
  <xsl:template name="message-kind">
    <xsl:param name="columns"/>
    <xsl:choose>
      <xsl:when test="cell[starts-with(normalize-space(.), 'Fatal Error:')]"><xsl:attribute name="class">fatal</xsl:attribute></xsl:when>
      <xsl:when test="cell[starts-with(normalize-space(.), 'Error:')]"><xsl:attribute name="class">error</xsl:attribute></xsl:when>
      <xsl:when test="cell[starts-with(normalize-space(.), 'Warning:')]"><xsl:attribute name="class">warning</xsl:attribute></xsl:when>
      <xsl:when test="$columns[1]/text = 'Error and Warning Type'"><xsl:attribute name="class">info</xsl:attribute></xsl:when>
    </xsl:choose>
  </xsl:template>

  <xsl:template match="cell">
    <xsl:param name="columns" select="../../columns/column"/>
    <xsl:variable name="pos" select="count(preceding-sibling::cell) + 1"/>
    <xsl:variable name="column" select="$columns[$pos]"/>
    <xsl:variable name="heading" select="string($column/text)"/>
    <td>
      <xsl:choose>
        <xsl:when test="$heading = 'Source file path' or $heading = 'Affected footprint'"><xsl:attribute name="class">path</xsl:attribute></xsl:when>
        <xsl:when test="$column/@data_type = 'number'"><xsl:attribute name="class">number</xsl:attribute></xsl:when>
        <xsl:when test="$pos &gt; 1 and $columns[1]/text = 'Source file path'">
          <xsl:attribute name="class">
            <xsl:text>count</xsl:text>
            <xsl:choose>
              <xsl:when test="number(.) = 0"> zero</xsl:when>
              <xsl:otherwise>
                <xsl:text> </xsl:text><xsl:call-template name="count-kind"><xsl:with-param name="heading" select="$heading"/></xsl:call-template>
              </xsl:otherwise>
            </xsl:choose>
          </xsl:attribute>
        </xsl:when>
        <xsl:otherwise><xsl:attribute name="class"/></xsl:otherwise>
      </xsl:choose>
      <xsl:call-template name="cell-style"/>
      <xsl:choose>
        <!-- A source file with messages links to its own section. -->
        <xsl:when test="$heading = 'Source file path' and key('section-by-title', concat($file-section-prefix, normalize-space(.), '&quot;'))">
          <xsl:variable name="target" select="key('section-by-title', concat($file-section-prefix, normalize-space(.), '&quot;'))[1]"/>
          <a href="#section-{count($target/preceding-sibling::section) + 1}"><xsl:apply-templates/></a>
        </xsl:when>
        <xsl:when test="$heading = 'Error and Warning Type'">
          <span class="badge"><xsl:apply-templates/></span>
        </xsl:when>
        <!-- Package labels are padded ("Package #   2") so that their numbers line up. -->
        <xsl:when test="$heading = 'Affected footprint'">
          <span class="keep-blanks"><xsl:apply-templates/></span>
        </xsl:when>
        <xsl:otherwise><xsl:apply-templates/></xsl:otherwise>
      </xsl:choose>
    </td>
  </xsl:template>

  <!-- The style attribute of a cell (the context) that has a style. -->
  <xsl:template name="cell-style">
    <xsl:if test="@html_style">
      <xsl:attribute name="style"><xsl:call-template name="style-text"><xsl:with-param name="style" select="@html_style"/></xsl:call-template></xsl:attribute>
    </xsl:if>
  </xsl:template>

  <!-- A cell's style text as CSS. Most cell styles end in their only "]" and have no "centre": the
       short way to the same text as the "css" template's (translate() is slow). -->
  <xsl:template name="style-text">
    <xsl:param name="style"/>
    <xsl:choose>
      <xsl:when test="substring-after($style, ']') != '' or contains($style, 'centre')">
        <xsl:call-template name="css"><xsl:with-param name="style" select="$style"/></xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="substring-before(concat($style, ']'), ']')"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- The report's style text as CSS: no "]" and "centre" spelt the CSS way. -->
  <xsl:template name="css">
    <xsl:param name="style"/>
    <xsl:call-template name="replace">
      <xsl:with-param name="text" select="translate($style, ']', '')"/>
      <xsl:with-param name="from" select="'centre'"/>
      <xsl:with-param name="to" select="'center'"/>
    </xsl:call-template>
  </xsl:template>

  <xsl:template name="replace">
    <xsl:param name="text"/>
    <xsl:param name="from"/>
    <xsl:param name="to"/>
    <xsl:choose>
      <xsl:when test="contains($text, $from)">
        <xsl:value-of select="substring-before($text, $from)"/>
        <xsl:value-of select="$to"/>
        <xsl:call-template name="replace">
          <xsl:with-param name="text" select="substring-after($text, $from)"/>
          <xsl:with-param name="from" select="$from"/>
          <xsl:with-param name="to" select="$to"/>
        </xsl:call-template>
      </xsl:when>
      <xsl:otherwise><xsl:value-of select="$text"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- ===== Inline and single elements ===== -->

  <xsl:template match="text"><xsl:value-of select="."/></xsl:template>
  <xsl:template match="linebreak"><br/></xsl:template>
  <xsl:template match="space"><xsl:text>&#160;</xsl:text></xsl:template>
  <xsl:template match="hr"><hr/></xsl:template>
  <xsl:template match="h1"><h1 class="heading"><xsl:value-of select="."/></h1></xsl:template>
  <xsl:template match="h2"><h2 class="heading"><xsl:value-of select="."/></h2></xsl:template>
  <xsl:template match="error"><div class="report-error"><xsl:value-of select="."/></div></xsl:template>

  <xsl:template match="list"><ul><xsl:apply-templates select="listelement"/></ul></xsl:template>
  <xsl:template match="listelement"><li><xsl:apply-templates/></li></xsl:template>

  <xsl:template match="file"><span class="path" title="{@filename}"><xsl:value-of select="."/></span></xsl:template>

  <!-- Images are named by their path only; shown as their name so that nothing is fetched. -->
  <xsl:template match="image"><span class="path"><xsl:value-of select="@filename"/></span></xsl:template>

  <xsl:template match="hyperlink">
    <a href="{@address}">
      <xsl:if test="@open_In_New_Window = '1'"><xsl:attribute name="target">_blank</xsl:attribute></xsl:if>
      <xsl:choose>
        <xsl:when test="normalize-space(@description)"><xsl:value-of select="@description"/></xsl:when>
        <xsl:otherwise><xsl:value-of select="@address"/></xsl:otherwise>
      </xsl:choose>
    </a>
  </xsl:template>

  <xsl:template match="callback"><span class="callback"><xsl:apply-templates/></span></xsl:template>

  <xsl:template match="frontmatter">
    <div class="frontmatter"><span class="name"><xsl:value-of select="name"/>:</span>
      <xsl:apply-templates select="*[not(self::name)]"/></div>
  </xsl:template>

  <xsl:template match="summary_table">
    <table class="report-table">
      <xsl:if test="normalize-space(title)"><caption><xsl:value-of select="title"/></caption></xsl:if>
      <thead>
        <tr>
          <xsl:for-each select="columns/column"><th><xsl:value-of select="."/></th></xsl:for-each>
        </tr>
      </thead>
    </table>
  </xsl:template>

  <!-- Anything else: its content only. -->
  <xsl:template match="*"><xsl:apply-templates/></xsl:template>

</xsl:stylesheet>
