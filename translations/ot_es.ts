<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="pt_BR">
<context>
    <name>MessageService</name>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
</context>
<context>
    <name>widgets::Texts</name>
    <message>
        <source>Data inválida</source>
        <translation>Fecha inválida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor numérico válido</source>
        <translation>&apos;%1&apos; no es un valor numérico válido</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>framework::TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation type="finished">&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation type="finished">&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation type="finished">&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation type="finished">En&amp;contra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation type="finished">&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation type="finished">&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation type="finished">&amp;Salir</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation type="finished">Listado</translation>
    </message>
</context>
<context>
    <name>framework::TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation type="finished">&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation type="finished">&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation type="finished">&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation type="finished">&amp;Borra</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation type="finished">Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation type="finished">Desea gravar el registro?</translation>
    </message>
</context>
</TS>
